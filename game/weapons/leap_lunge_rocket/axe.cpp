#include "game/weapons/leap_lunge_rocket/axe.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/weapons/dash_effects.h"
#include "game/weapons/projectile_pool.h"

namespace game {

void Axe::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingTarget = HandlingTarget::kArm;
  handlingFromLastStep = true;
  if (rd::Collider* box = boxEffect.get()) box->SetEnabled(false);
  // The weapon's own hit logic hears every trigger of its body: on the weapon layer the sensor
  // would hurt whatever limb passed through it, an extra blow no blade struck.
  if (rd::Collider* sensor = groundSensor.get()) sensor->gameObject().SetLayer(LayerNumber(Layer::Ghost));
}

void Axe::OnDisable() {
  hold_.Release();
  SetSpecialLayer(false);
}

// The layer is the side's own, never read back from the object: a move started twice, or one
// cut short, always ends on the side's weapon layer.
void Axe::SetSpecialLayer(bool special) {
  Layer layer = isBlue ? (special ? Layer::BlueWeaponSpecial : Layer::BlueWeapon)
                       : (special ? Layer::RedWeaponSpecial : Layer::RedWeapon);
  gameObject().SetLayer(LayerNumber(layer));
}

void Axe::SpecialMove() {
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  SetSpecialLayer(true);
  hold_.Hold({FighterParts::Body(parts.torso)});
  Impact = false;
}

void Axe::WeaponStep() {
  if (!PlayerOneOrTwo && Power.LengthSquared() == 0) {
    Power = DefaultAim();
    direction.x = Power.x;
  }
  const float step = world().time().fixedDeltaTime;
  rd::RigidBody* torso = FighterParts::Body(parts.torso);
  if (Cooldown > kLeapEndsAt) {
    if (torso) torso->AddImpulse(rd::Vec2{direction.x * kLeapSide, kLeapUp} * step);
  } else if (Cooldown > kSlamEndsAt && Cooldown < kLeapEndsAt) {
    if (torso) torso->AddImpulse(rd::Vec2{direction.x * kLeapSide, kSlamDown} * step);
    if (rd::RigidBody* body = rb.get()) body->AddImpulse(rd::Vec2{0, kAxeDown} * step);
  }
  if (Cooldown == kBackOnLayerAt) {
    SetSpecialLayer(false);
    hold_.Release();
  }
}

void Axe::OnTriggerEnter(const rd::Collision& c) {
  if (Impact || Cooldown < 1 || Cooldown > kImpactFrom) return;
  if (c.otherTag != "sol" && c.otherTag != "rebond") return;
  // The wall stands where the blade struck: the sensor's own centre, a little sunk into the ground.
  rd::Vec2 strike = gameObject().transform.position();
  if (auto* sensor = dynamic_cast<rd::Collider*>(c.collider))
    strike = sensor->gameObject().transform.TransformPoint(sensor->offset());
  RaiseWall(strike + rd::Vec2{0, -kWallSink});
}

void Axe::RaiseWall(rd::Vec2 at) {
  PlayClip(PowerAbility);
  Impact = true;
  // The wall rises upright, whatever way the axe lies on the ground.
  if (rd::GameObject* wall = Montagne.get()) RestartShot(*wall, at, 0, {}, ImpulseFrame::kWorld, isBlue);
  ShowEffect(effectSkill, false);  // shown afresh, so its burst plays again
  ShowEffect(effectSkill, true);
  if (rd::Collider* box = boxEffect.get()) {
    box->SetEnabled(true);
    rd::Handle<rd::Collider> hitBox = box;
    Invoke(kHitBoxSeconds, [hitBox] {
      if (rd::Collider* b = hitBox.get()) b->SetEnabled(false);
    });
  }
}

void Axe::Fields(Axe& a, rd::FieldReader& f) {
  f.Float("maniment", &a.handling, 0, 1e5f).Ref("rb", &a.rb).Ref("Montagne", &a.Montagne);
  f.Ref("effectSkill", &a.effectSkill).Ref("boxEffect", &a.boxEffect).Ref("groundSensor", &a.groundSensor);
  f.String("PowerAbility", &a.PowerAbility);
  f.Ref("symboleUlt", &a.ImageIsReady);
  f.Ref("positionCenter", &a.positionCenter).Ref("positionDirection", &a.positionDirection);
}

}  // namespace game
