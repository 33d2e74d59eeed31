/*
 * Turns a prefab's flat node list into live objects and looks up nodes by path. Both Instantiate
 * overloads lead to Build, which creates objects in list order and reads each component's field
 * layers through a CopySink. The sink holds back references until the whole tree exists, and then
 * Build binds them and gives the root its own active state.
 */
#include "engine/core/prefab.h"

#include "engine/core/prefab_ref.h"
#include "engine/core/world.h"

namespace rd {

namespace {

// Collects the references a copy's fields make; the file was checked at load, so nothing here
// can fail except a component that went missing, which leaves its handle empty.
class CopySink final : public FieldSink {
 public:
  explicit CopySink(PrefabLibrary* library) : library_(library) {}
  // The scope is saved with the reference because it changes from layer to layer, while binding
  // waits until the end.
  void Reference(PendingRef ref) override { refs.push_back({std::move(ref), scope}); }
  PrefabRef LinkPrefab(const std::string& file, std::string*) override { return PrefabRef(library_, file); }

  struct ScopedRef {
    PendingRef ref;
    int scope;
  };
  std::vector<ScopedRef> refs;
  int scope = 0;

 private:
  PrefabLibrary* library_;
};

struct Pose {
  Vec2 position;
  float rotation;
};

GameObject* Build(World& world, const Prefab& prefab, GameObject* parent, const Pose* pose) {
  const std::vector<PrefabNode>& nodes = prefab.nodes();
  if (nodes.empty()) return nullptr;
  // Shares its indexes with nodes, so node.parent and the result of FindPrefabNode can be used on
  // it directly.
  std::vector<GameObject*> made(nodes.size());
  CopySink sink(prefab.library());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const PrefabNode& node = nodes[i];
    GameObject* o = world.CreateObject(node.name, i == 0 ? parent : made[node.parent]);
    made[i] = o;
    o->SetActive(i == 0 ? false : node.active);
    o->tag = node.tag;
    o->SetLayer(node.layer);
    o->transform.SetLocalPosition(node.position);
    o->transform.SetLocalRotation(node.rotation);
    o->transform.SetLocalScale(node.scale);
    if (i == 0 && pose) {
      o->transform.SetPosition(pose->position);
      o->transform.SetRotation(pose->rotation);
    }
    for (const PrefabComponent& c : node.components) {
      Component* component = c.type->add(*o);
      // Later layers are read over earlier ones: if the component's own layer sets a field to 3
      // and an override sets it to 5, the copy ends with 5.
      for (const PrefabFields& layer : c.layers) {
        sink.scope = layer.scope;
        FieldReader r(layer.fields, layer.file, layer.pointer, sink);
        c.type->read(*component, r);
      }
    }
  }
  for (auto& s : sink.refs) {
    int target = FindPrefabNode(nodes, s.scope, s.ref.path);
    if (target >= 0) s.ref.bind(*made[target]);
  }
  made[0]->SetActive(nodes[0].active);
  return made[0];
}

}  // namespace

GameObject* Instantiate(World& world, const Prefab& prefab, GameObject* parent) {
  return Build(world, prefab, parent, nullptr);
}

GameObject* Instantiate(World& world, const Prefab& prefab, Vec2 position, float rotation, GameObject* parent) {
  Pose pose{position, rotation};
  return Build(world, prefab, parent, &pose);
}

// Each step looks for a direct child of the current node. With root 0, Body 1 under it and Head 2
// under Body, "Body/Head" from 0 goes to 1, then 2. An empty path gives from itself.
int FindPrefabNode(const std::vector<PrefabNode>& nodes, int from, std::string_view path) {
  int at = from;
  while (!path.empty() && at >= 0) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    int next = -1;
    // Children come after their parent, so the search can start past it; among children of the
    // same name the first wins.
    for (size_t i = at + 1; i < nodes.size() && next < 0; ++i)
      if (nodes[i].parent == at && nodes[i].name == part) next = static_cast<int>(i);
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

}  // namespace rd
