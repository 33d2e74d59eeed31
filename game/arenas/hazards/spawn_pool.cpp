/*
 * Reuses a fixed set of objects instead of making one for each drop. Fill makes them hidden, Place
 * shows the first hidden one and stamps it with the step, and Recall hides those whose stamp is
 * too old. Being hidden is the only mark of a free copy, so one that something else hides can be
 * placed again at once.
 */
#include "game/arenas/hazards/spawn_pool.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"

namespace game {

void SpawnPool::Fill(rd::World& world, const rd::PrefabRef& spawnPrefab, int count, rd::GameObject* holder) {
  copies_.clear();
  for (int i = 0; i < count; ++i) {
    rd::GameObject* copy = spawnPrefab.Instantiate(world, holder);
    // Copies made before a failure stay in the pool.
    if (!copy) return;
    copy->SetActive(false);
    copies_.push_back({rd::Handle<rd::GameObject>(copy), 0});
  }
}

rd::GameObject* SpawnPool::Place(rd::Vec2 position, float rotation, int64_t step) {
  for (Copy& c : copies_) {
    rd::GameObject* copy = c.object.get();
    if (!copy || copy->activeSelf()) continue;
    copy->transform.SetPosition(position);
    copy->transform.SetRotation(rotation);
    copy->SetActive(true);
    // A copy keeps the speed it had when it was last hidden: drop it still, as new.
    for (rd::RigidBody* body : copy->GetComponentsInChildren<rd::RigidBody>(true)) {
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
    }
    c.placedAt = step;
    return copy;
  }
  return nullptr;
}

void SpawnPool::Recall(int64_t step, int64_t lifeSteps) {
  // The limit itself is still allowed: placed on step 100 with a life of 400, a copy is out on
  // step 500 and hidden on 501.
  for (Copy& c : copies_)
    if (rd::GameObject* copy = c.object.get(); copy && copy->activeSelf() && step - c.placedAt > lifeSteps)
      copy->SetActive(false);
}

std::vector<rd::GameObject*> SpawnPool::copies() const {
  std::vector<rd::GameObject*> out;
  for (const Copy& c : copies_)
    if (rd::GameObject* copy = c.object.get()) out.push_back(copy);
  return out;
}

}  // namespace game
