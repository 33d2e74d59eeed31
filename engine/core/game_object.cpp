/*
 * Keeps the object tree and passes changes of layer, active state, transform and contacts on to
 * the components. Parent and child links are plain pointers that SetParent updates on both sides,
 * while components are owned by their object. Active state is cached per object, so SetActive and
 * SetParent both end in RefreshActive, which recomputes the subtree from the parent's cached
 * value.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace rd {

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(world) {}
GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  layer = Clamp(layer, 0, 31);
  if (layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_) c->OnLayerChanged();
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (GameObject* child : children_) child->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes active-in-hierarchy below this object and tells each component whose state flipped.
void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  // An object being destroyed still updates its flag, but its components are not told.
  if (changed && !destroying()) {
    // Indexed: an OnEnable may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (c.enabled() && !c.destroying()) world_.OnComponentActive(c, now);
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  // Parenting to itself or to a descendant would close a loop, and the walks up and down the tree
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
  // The world pose is read before the links change, because afterwards it would be worked out from
  // the new parent.
  Vec2 pos = transform.position();
  float rot = transform.rotation();
  Vec2 scale = transform.lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    transform.SetPosition(pos);
    transform.SetRotation(rot);
    Vec2 ps = parent_ ? parent_->transform.lossyScale() : Vec2{1, 1};
    // World scale 2 under a parent of scale 4 gives local 0.5. A parent axis of zero cannot be
    // divided by, so the world value is used as it is.
    transform.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y});
  } else {
    NotifyTransform(kPositionChanged | kRotationChanged | kScaleChanged);
  }
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* child : at->children_)
      if (child->name == part && !child->destroying()) {
        next = child;
        break;
      }
    // The first live child of a name is final: if the rest of the path fails below it, a sibling
    // of the same name is not tried.
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and gives null, not the object itself.
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::FindDeep(std::string_view name_) const {
  for (GameObject* child : children_) {
    if (child->destroying()) continue;
    if (child->name == name_) return child;
    if (GameObject* found = child->FindDeep(name_)) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  // The owner is set and the component stored before the world hears of it; ref stays valid
  // because the move hands over only the pointer.
  components_.push_back(std::move(c));
  world_.OnComponentAttached(ref);
}

void GameObject::NotifyTransform(int mask) {
  for (auto& c : components_) c->OnTransformChanged(mask);
  for (GameObject* child : children_) child->NotifyTransform(mask);
}

void GameObject::DeliverContact(ContactKind kind, const Collision& collision) {
  // Indexed, since a handler may add components and so move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (destroying() || !activeInHierarchy_) return;  // an earlier call hid or destroyed us
    auto* b = CachedCast<Behaviour>(components_[i].get());
    if (!b || !b->isActiveAndEnabled()) continue;
    switch (kind) {
      case ContactKind::kCollisionEnter: b->OnCollisionEnter(collision); break;
      case ContactKind::kCollisionExit: b->OnCollisionExit(collision); break;
      case ContactKind::kTriggerEnter: b->OnTriggerEnter(collision); break;
      case ContactKind::kTriggerExit: b->OnTriggerExit(collision); break;
    }
  }
}

}  // namespace rd
