#pragma once
// A named thing in a scene: a transform in a hierarchy, a tag, a layer and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/type_cast.h"

namespace rd {

class World;
struct Collision;

enum class ContactKind { kCollisionEnter, kCollisionExit, kTriggerEnter, kTriggerExit };

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  Transform transform{*this};

  World& world() const { return world_; }

  int layer() const { return layer_; }
  void SetLayer(int layer);                 // 0..31; tells the components (bodies refilter)
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // keepWorldPose keeps the object where it is on screen; otherwise its local values stay.
  void SetParent(GameObject* parent, bool keepWorldPose = true);
  GameObject* root();
  bool IsDescendantOf(const GameObject* ancestor) const;

  // A child by path of names ("Arm/Hand"), inactive ones included.
  GameObject* Find(std::string_view path) const;
  // The first object of that name anywhere below, depth first, inactive ones included.
  GameObject* FindDeep(std::string_view name) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = CachedCast<T>(c.get()); t && !c->destroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = CachedCast<T>(c.get()); t && !c->destroying()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Hands a contact or trigger event to every live behaviour of this object.
  void DeliverContact(ContactKind kind, const Collision& collision);

 private:
  friend class World;
  friend class Transform;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = CachedCast<T>(c.get()); t && !c->destroying()) out.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  void NotifyTransform(int mask);

  World& world_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rd
