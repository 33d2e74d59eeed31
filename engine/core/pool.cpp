/*
 * Keeps prefab copies in two handle lists: made_ has the copies built here that still live,
 * waiting_ the ones free to hand out. Both Get overloads go through Take, which drops dead
 * handles, then pops or builds a copy and poses it. Return checks both lists before parking a copy
 * under the holder.
 */
#include "engine/core/pool.h"

#include <algorithm>

#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace rd {

Pool::Pool(World& world, std::shared_ptr<const Prefab> prefab, size_t prewarm)
    : world_(world), prefab_(std::move(prefab)) {
  for (size_t i = 0; i < prewarm && prefab_; ++i) waiting_.push_back(Make());
}

GameObject* Pool::Holder() {
  // A holder already marked for destruction counts as gone, so new copies are not put under an
  // object about to be deleted.
  if (GameObject* h = holder_.live()) return h;
  GameObject* h = world_.CreateObject("Pool " + (prefab_ ? prefab_->root().name : std::string()));
  h->SetActive(false);
  holder_.Reset(h);
  return h;
}

GameObject* Pool::Make() {
  GameObject* copy = Instantiate(world_, *prefab_, Holder());
  made_.push_back(copy);
  return copy;
}

void Pool::Forget() {
  auto dead = [](const Handle<GameObject>& h) { return !h.live(); };
  std::erase_if(waiting_, dead);
  std::erase_if(made_, dead);
}

// The copy is switched off while it moves so it wakes already at its new place.
GameObject* Pool::Take(GameObject* parent, const Vec2* position, float rotation) {
  if (!prefab_) return nullptr;
  // Must come before the pop below, so that back() refers to a live copy.
  Forget();
  GameObject* copy = nullptr;
  if (waiting_.empty()) {
    copy = Make();
  } else {
    copy = waiting_.back().get();
    waiting_.pop_back();
  }
  const PrefabNode& root = prefab_->root();
  // Return leaves the copy's own flag alone and relies on the inactive holder, so the flag may
  // still be on here.
  copy->SetActive(false);
  copy->SetParent(parent, false);
  copy->transform.SetLocalPosition(root.position);
  copy->transform.SetLocalRotation(root.rotation);
  copy->transform.SetLocalScale(root.scale);
  // World values depend on the parent, so they are set after SetParent.
  if (position) {
    copy->transform.SetPosition(*position);
    copy->transform.SetRotation(rotation);
  }
  copy->SetActive(root.active);
  return copy;
}

GameObject* Pool::Get(GameObject* parent) { return Take(parent, nullptr, 0); }

GameObject* Pool::Get(Vec2 position, float rotation, GameObject* parent) {
  return Take(parent, &position, rotation);
}

bool Pool::Return(GameObject* copy) {
  if (!copy || copy->destroying()) return false;
  Forget();
  auto mine = [copy](const Handle<GameObject>& h) { return h.get() == copy; };
  // A copy listed twice in waiting_ could be handed to two users at once.
  if (std::none_of(made_.begin(), made_.end(), mine) || std::any_of(waiting_.begin(), waiting_.end(), mine))
    return false;
  copy->SetParent(Holder(), false);
  waiting_.push_back(copy);
  return true;
}

size_t Pool::available() const {
  return std::count_if(waiting_.begin(), waiting_.end(), [](auto& h) { return h.live() != nullptr; });
}

size_t Pool::size() const {
  return std::count_if(made_.begin(), made_.end(), [](auto& h) { return h.live() != nullptr; });
}

}  // namespace rd
