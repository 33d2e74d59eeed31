#include "game/arenas/hazards/trap.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Trap::Fields(Trap& t, rd::FieldReader& f) {
  f.Ref("piege", &t.piege).Color("ColorGrenade", &t.ColorGrenade).Ref("Explose", &t.Explose)
      .String("PowerAbility", &t.PowerAbility);
}

void Trap::PaintMine(rd::Color color) {
  if (rd::GameObject* mine = piege.get())
    if (auto* sprite = mine->GetComponentInChildren<rd::SpriteRenderer>(true)) sprite->color = color;
}

void Trap::Arm() {
  timeDisapear = 0;
  Etat = false;
  PaintMine(rd::Color{1, 1, 1, 1});
}

void Trap::Touch(const rd::Collision& c) {
  // Already going off: more touches in its last steps change nothing.
  if (Etat || !(IsFighterLayer(c.otherLayer) || c.otherTag == kWeaponTag)) return;
  sound_.Play(world(), PowerAbility, kClickVolume);
  Etat = true;
  PaintMine(ColorGrenade);
}

void Trap::FixedUpdate() {
  if (!Etat || ++timeDisapear <= kFuseSteps) return;
  rd::Vec2 at = transform().position();
  gameObject().SetActive(false);
  if (rd::GameObject* blast = Explose.get()) {
    blast->transform.SetPosition(at);
    blast->SetActive(true);
  }
}

}  // namespace game
