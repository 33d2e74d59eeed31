#include "game/weapons/random_power/pickaxe.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/projectile_pool.h"

namespace game {

void Pickaxe::Start() {
  RandomPowerWeapon::Start();
  if (IsSecondCopy(kWeaponNumber)) {
    SetEnabled(false);  // the other hand's copy is only held
    for (auto* logo : {&Logo, &TntLogo, &RockLogo, &PistonLogo})
      if (rd::GameObject* o = logo->get()) o->SetActive(false);
    if (rd::SpriteRenderer* symbol = symboleUlt.get()) symbol->SetEnabled(false);
    return;
  }
  if (rd::GameObject* pool = FindPool(world(), kWeaponNumber, isBlue); pool && pool->children().size() >= 3) {
    Tnt.Reset(pool->children()[0]);
    Rock.Reset(pool->children()[1]);
    Piston.Reset(pool->children()[2]);
  }
  opponentTorso = FighterParts::Of(world(), !isBlue).torso;
  ShowLogos(true);
}

rd::GameObject* Pickaxe::ToolLogo(int tool) const {
  const rd::Handle<rd::GameObject>* logos[] = {&TntLogo, &RockLogo, &PistonLogo};
  return logos[tool]->get();
}

void Pickaxe::ShowLogos(bool loaded) {
  if (rd::GameObject* o = Logo.get()) o->SetActive(loaded);
  for (int tool = 0; tool < powers(); ++tool)
    if (rd::GameObject* logo = ToolLogo(tool)) logo->SetActive(loaded && tool == StatePower);
}

void Pickaxe::OnCooldownReady() {
  StatePower = DrawPower();
  ShowLogos(true);
}

void Pickaxe::WeaponStep() {
  if (rd::SpriteRenderer* symbol = symboleUlt.get()) symbol->SetEnabled(!MoveAvailable());
}

// +1 when the opponent stands to the right of this fighter, -1 to its left; without either torso,
// the side the fighter starts the round facing.
float Pickaxe::TowardOpponent() const {
  const rd::GameObject* own = parts.torso.get();
  const rd::GameObject* other = opponentTorso.get();
  if (!own || !other) return isBlue ? 1.f : -1.f;
  return other->transform.position().x >= own->transform.position().x ? 1.f : -1.f;
}

// The rock drops from above, a step ahead of the fighter toward the opponent, and the piston shoots
// out level toward the opponent: tools placed along the pickaxe's own axes fell behind the fighter
// or flew off into the sky whenever the pickaxe was held upright.
void Pickaxe::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  ShowLogos(false);
  if (rd::SpriteRenderer* symbol = symboleUlt.get()) symbol->SetEnabled(true);
  const rd::Transform& at = gameObject().transform;
  const float side = TowardOpponent();
  switch (StatePower) {
    case kTnt:
      if (rd::GameObject* tnt = Tnt.get()) RestartShot(*tnt, at.position(), tnt->transform.rotation(), Power * 4, ImpulseFrame::kWorld, isBlue);
      break;
    case kRock:
      if (rd::GameObject* rock = Rock.get())
        RestartShot(*rock, at.position() + rd::Vec2{side * kRockAhead, kRockAbove}, 0, {}, ImpulseFrame::kWorld, isBlue);
      break;
    default:
      // The piston pushes along its own -y: turned a quarter toward the opponent.
      if (rd::GameObject* piston = Piston.get())
        RestartShot(*piston, at.position() + rd::Vec2{side * kPistonAhead, 0}, side * 90, {}, ImpulseFrame::kWorld, isBlue);
      break;
  }
}

void Pickaxe::Fields(Pickaxe& p, rd::FieldReader& f) {
  Shooter::Fields(p, f);
  f.Ref("Logo", &p.Logo).Ref("TntLogo", &p.TntLogo).Ref("RockLogo", &p.RockLogo).Ref("PistonLogo", &p.PistonLogo);
  f.Ref("symboleUlt", &p.symboleUlt);
}

}  // namespace game
