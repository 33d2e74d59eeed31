#pragma once
// A parsed, checked object tree from a prefab file, and the copies made of it. Nested prefab
// instances are already expanded (with their overrides) into the one tree, so making a copy
// never touches the disk or fails.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace rd {

class GameObject;
class PrefabLibrary;
class World;

// One object's fields as a file states them. A component may have several: its own, then the
// overrides of the prefabs it was nested in, read in that order.
struct PrefabFields {
  nlohmann::json fields;
  std::string file;
  std::string pointer;  // JSON pointer of fields inside file
  int scope = 0;        // node that object paths in these fields start from
};

struct PrefabComponent {
  const ComponentRegistry::Type* type = nullptr;
  std::vector<PrefabFields> layers;
};

struct PrefabNode {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  int parent = -1;  // index into the prefab's nodes; parents come before their children
  std::vector<PrefabComponent> components;
};

class Prefab {
 public:
  Prefab(std::string file, PrefabLibrary* library, std::vector<PrefabNode> nodes)
      : file_(std::move(file)), library_(library), nodes_(std::move(nodes)) {}

  const std::string& file() const { return file_; }
  PrefabLibrary* library() const { return library_; }
  // nodes()[0] is the root.
  const std::vector<PrefabNode>& nodes() const { return nodes_; }
  const PrefabNode& root() const { return nodes_.front(); }

 private:
  std::string file_;
  PrefabLibrary* library_;
  std::vector<PrefabNode> nodes_;
};

// Makes a copy of the prefab under parent (null: a scene root). The tree is built switched off,
// fields read and references bound, and only then switched on, so Awake sees a finished copy.
GameObject* Instantiate(World& world, const Prefab& prefab, GameObject* parent = nullptr);
// The same with the root placed at a world position and rotation before it wakes.
GameObject* Instantiate(World& world, const Prefab& prefab, Vec2 position, float rotation,
                        GameObject* parent = nullptr);

// The index of the node at path ("Body/Head") below node from, or -1.
int FindPrefabNode(const std::vector<PrefabNode>& nodes, int from, std::string_view path);

}  // namespace rd
