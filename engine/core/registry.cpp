/*
 * Looks up component types by name for the prefab code, and finds the name again from a live
 * component.
 */
#include "engine/core/registry.h"

namespace rd {

void ComponentRegistry::Add(Type type) {
  auto it = types_.find(type.name);
  if (it != types_.end()) {
    // The same C++ class twice means repeated registration; different classes mean a name clash.
    const char* why = it->second.cppType == type.cppType ? "its module's type list ran twice" : "two classes claim it";
    throw std::logic_error("component type \"" + type.name + "\" is registered twice (" + why + ")");
  }
  std::string name = type.name;
  types_.emplace(std::move(name), std::move(type));
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

// Compares the exact class, so one derived from a registered class but not registered itself gives
// an empty name.
std::string ComponentRegistry::NameOf(const Component& component) const {
  std::type_index wanted(typeid(component));
  for (auto& [name, type] : types_)
    if (type.cppType == wanted) return name;
  return {};
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, type] : types_) out.push_back(name);
  return out;
}

ComponentRegistry& ComponentRegistry::Global() {
  // Built on the first call, whoever makes it.
  static ComponentRegistry registry;
  return registry;
}

}  // namespace rd
