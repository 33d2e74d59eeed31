/*
 * Runs a mine from first touch to explosion. Touch sets triggered, FixedUpdate then counts the
 * fuse and swaps the mine for its blast, and Arm puts everything back whenever the object starts,
 * is shown or is hidden.
 */
#include "game/arenas/hazards/trap.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Trap::Fields(Trap& t, rd::FieldReader& f) {
  f.Ref("piege", &t.mineObject).Color("ColorGrenade", &t.ColorGrenade).Ref("Explose", &t.Blast)
      .String("PowerAbility", &t.PowerAbility);
}

void Trap::PaintMine(rd::Color color) {
  if (rd::GameObject* mine = mineObject.get())
    if (auto* sprite = mine->GetComponentInChildren<rd::SpriteRenderer>(true)) sprite->color = color;
}

void Trap::Arm() {
  timeDisappear = 0;
  triggered = false;
  PaintMine(rd::Color{1, 1, 1, 1});
}

void Trap::Touch(const rd::Collision& c) {
  // Already going off: more touches in its last steps change nothing.
  if (triggered || !(IsFighterLayer(c.otherLayer) || c.otherTag == kWeaponTag)) return;
  sound_.Play(world(), PowerAbility, kClickVolume);
  triggered = true;
  PaintMine(ColorGrenade);
}

void Trap::FixedUpdate() {
  // The count goes up before the test: 1 and 2 wait, 3 goes off.
  if (!triggered || ++timeDisappear <= kFuseSteps) return;
  rd::Vec2 at = transform().position();
  // Hiding the object also runs Arm through OnDisable, so it is ready again when next shown.
  gameObject().SetActive(false);
  if (rd::GameObject* blast = Blast.get()) {
    blast->transform.SetPosition(at);
    blast->SetActive(true);
  }
}

}  // namespace game
