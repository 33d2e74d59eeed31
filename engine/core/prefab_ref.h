#pragma once
// A link to a prefab file, as a designer field holds it. The file is loaded on first use (through
// the library's cache), so prefabs may name each other, or themselves, without load loops.
#include <memory>
#include <string>

namespace rd {

class GameObject;
class Prefab;
class PrefabLibrary;
class World;

class PrefabRef {
 public:
  PrefabRef() = default;
  PrefabRef(PrefabLibrary* library, std::string file) : library_(library), file_(std::move(file)) {}

  // The loaded prefab, or null if there is no link or the file does not load.
  std::shared_ptr<const Prefab> get() const;
  // A copy of the prefab under parent (null parent: a scene root); null if it does not load.
  GameObject* Instantiate(World& world, GameObject* parent = nullptr) const;

  const std::string& file() const { return file_; }
  explicit operator bool() const { return library_ && !file_.empty(); }

 private:
  PrefabLibrary* library_ = nullptr;
  std::string file_;
};

}  // namespace rd
