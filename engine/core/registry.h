#pragma once
// The component types a prefab can name, each with the function that reads its designer fields.
// A behaviour declares its fields beside its class, as a static member the registry picks up:
//
//   struct RigidBody : rd::Component {
//     static void Fields(RigidBody& b, rd::FieldReader& f) {
//       f.Float("mass", &b.mass, 0, 1e6f).Enum("kind", &b.kind, {{"dynamic", kDynamic}, ...});
//     }
//   };
//   types.Register<RigidBody>("RigidBody");   // in the module's one registration list
//
// A subclass reads its base's `Fields` unless it declares its own; a type with neither has no
// designer fields. An explicit reader may still be passed (it wins over `Fields`), for a stand-in
// class registered under another type's name.
//
// Each module has one list of `Register` lines, run once per registry (at start-up for the global
// one, which is why a name registered twice is an error: the list ran twice).
//
// Registered types must be default-constructible without a world: the loader builds loose ones
// (on no object) and runs the reader on them to check a file's fields before any copy is made,
// so a reader should only store values, never reach the object, its world or a system.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace rd {

class ComponentRegistry {
 public:
  struct Type {
    std::string name;
    std::type_index cppType;
    std::function<Component*(GameObject&)> add;         // adds a default one to the object
    std::function<std::unique_ptr<Component>()> make;   // a loose one, for checking fields
    std::function<void(Component&, FieldReader&)> read; // reads the fields into one of this type
  };

  template <class T>
  using ReadFn = std::function<void(T&, FieldReader&)>;

  template <class T>
  static constexpr bool kHasFields = requires(T& t, FieldReader& f) { T::Fields(t, f); };

  // A name already registered is a programming error (a registration list ran twice, or two
  // classes claim one name) and throws std::logic_error.
  template <class T>
  void Register(std::string name, ReadFn<T> read = {}) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    if constexpr (kHasFields<T>)
      if (!read) read = [](T& t, FieldReader& f) { T::Fields(t, f); };
    Type type{name, std::type_index(typeid(T)),
              [](GameObject& o) -> Component* { return o.AddComponent<T>(); },
              []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
              [read = std::move(read)](Component& c, FieldReader& f) {
                if (read) read(static_cast<T&>(c), f);
              }};
    Add(std::move(type));
  }

  const Type* Find(std::string_view name) const;
  // The registered name of a component's class, or "" if it was not registered.
  std::string NameOf(const Component& component) const;
  std::vector<std::string> names() const;

  // The registry the game fills at start-up and prefabs use unless given another.
  static ComponentRegistry& Global();

 private:
  void Add(Type type);
  std::map<std::string, Type, std::less<>> types_;
};

}  // namespace rd
