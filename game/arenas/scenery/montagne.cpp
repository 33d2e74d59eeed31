#include "game/arenas/scenery/montagne.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"

namespace game {

void Montagne::Fields(Montagne& m, rd::FieldReader& f) {
  // A width divisor of 0 makes the rock infinitely wide, and a damping divisor below 0.5 makes
  // every step overshoot further than the last: both are refused here rather than met in a fight.
  f.Float("Maxtaille", &m.Maxtaille, 0, 100).Float("rationTaille", &m.rationTaille, 0.001f, 1e4f)
      .Float("rationGrossi", &m.rationGrossi, 0.5f, 1e4f).Bool("HasSound", &m.HasSound)
      .String("PowerAbility", &m.PowerAbility);
}

void Montagne::OnEnable() {
  if (HasSound) sound_.Play(world(), PowerAbility);
}

void Montagne::OnDisable() {
  taille = 0;
  transform().SetLocalScale({0, 0});
}

void Montagne::FixedUpdate() {
  transform().SetLocalScale({taille / rationTaille, taille});
  taille = taille + Maxtaille - taille / rationGrossi;
}

void MontagneApp::Fields(MontagneApp& m, rd::FieldReader& f) {
  f.Ref("Montagne", &m.Montagne).Ref("MontagneCollision", &m.MontagneCollision);
}

void MontagneApp::Raise() {
  rd::Vec2 at = transform().position();
  rd::GameObject* rock = Montagne.get();
  if (rock) {
    rock->SetActive(false);
    rock->transform.SetPosition(at);
    rock->SetActive(true);
  }
  if (rd::GameObject* solid = MontagneCollision.get()) {
    solid->SetActive(false);
    solid->transform.SetPosition(at);
    if (rock) solid->transform.SetRotation(rock->transform.rotation());
    solid->SetActive(true);
  }
  gameObject().SetActive(false);
}

}  // namespace game
