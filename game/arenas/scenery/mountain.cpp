#include "game/arenas/scenery/mountain.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"

namespace game {

void Mountain::Fields(Mountain& m, rd::FieldReader& f) {
  // A width divisor of 0 makes the rock infinitely wide, and a damping divisor below 0.5 makes
  // every step overshoot further than the last: both are refused here rather than met in a fight.
  f.Float("Maxtaille", &m.maxSize, 0, 100).Float("rationTaille", &m.widthRatio, 0.001f, 1e4f)
      .Float("rationGrossi", &m.growthRatio, 0.5f, 1e4f).Bool("HasSound", &m.HasSound)
      .String("PowerAbility", &m.PowerAbility);
}

void Mountain::OnEnable() {
  if (HasSound) sound_.Play(world(), PowerAbility);
}

void Mountain::OnDisable() {
  currentSize = 0;
  transform().SetLocalScale({0, 0});
}

void Mountain::FixedUpdate() {
  transform().SetLocalScale({currentSize / widthRatio, currentSize});
  currentSize = currentSize + maxSize - currentSize / growthRatio;
}

void MountainTrigger::Fields(MountainTrigger& m, rd::FieldReader& f) {
  f.Ref("Montagne", &m.Mountain).Ref("MontagneCollision", &m.MountainCollision);
}

void MountainTrigger::Raise() {
  rd::Vec2 at = transform().position();
  rd::GameObject* rock = Mountain.get();
  if (rock) {
    rock->SetActive(false);
    rock->transform.SetPosition(at);
    rock->SetActive(true);
  }
  if (rd::GameObject* solid = MountainCollision.get()) {
    solid->SetActive(false);
    solid->transform.SetPosition(at);
    if (rock) solid->transform.SetRotation(rock->transform.rotation());
    solid->SetActive(true);
  }
  gameObject().SetActive(false);
}

}  // namespace game
