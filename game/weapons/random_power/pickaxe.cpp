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

void Pickaxe::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  ShowLogos(false);
  if (rd::SpriteRenderer* symbol = symboleUlt.get()) symbol->SetEnabled(true);
  const rd::Transform& at = gameObject().transform;
  const rd::Vec2 besides = at.TransformDirection({isBlue ? -2.f : 2.f, 0});
  switch (StatePower) {
    case kTnt:
      if (rd::GameObject* tnt = Tnt.get()) RestartShot(*tnt, at.position(), tnt->transform.rotation(), Power * 4, ImpulseFrame::kWorld, isBlue);
      break;
    case kRock:
      if (rd::GameObject* rock = Rock.get()) RestartShot(*rock, at.position() + besides, 0, {}, ImpulseFrame::kWorld, isBlue);
      break;
    default:
      if (rd::GameObject* piston = Piston.get())
        RestartShot(*piston, at.position() + besides, at.rotation() + 180, {}, ImpulseFrame::kWorld, isBlue);
      break;
  }
}

void Pickaxe::Fields(Pickaxe& p, rd::FieldReader& f) {
  Shooter::Fields(p, f);
  f.Ref("Logo", &p.Logo).Ref("TntLogo", &p.TntLogo).Ref("RockLogo", &p.RockLogo).Ref("PistonLogo", &p.PistonLogo);
  f.Ref("symboleUlt", &p.symboleUlt);
}

}  // namespace game
