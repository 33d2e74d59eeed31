#include "game/weapons/bow_thrown_ink/ink_bar.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/shield_lifetime.h"

namespace game {

void InkBar::LayAsSteel(rd::Vec2 from, rd::Vec2 to, float angleRot) {
  Shape(from, to, angleRot);
  SetEnabled(false);  // a steel bar keeps the shape it was laid with
  if (CollisionWeapon* hits = gameObject().GetComponent<CollisionWeapon>()) {
    hits->SetEnabled(false);
    hits->TimeCollision = 20;
    hits->TimeReCollision = 20;
  }
  ShowLook(false, {0, 0, 0, 1}, "rebond", kSteelExtraLife);
  if (rd::RigidBody* body = gameObject().GetComponent<rd::RigidBody>()) body->SetConstraints(rd::kFreezeAll);
}

void InkBar::DropAsCrate(rd::Vec2 from, rd::Vec2 to, float angleRot, bool blue) {
  Shape(from, to, angleRot);
  SetEnabled(true);
  if (CollisionWeapon* hits = gameObject().GetComponent<CollisionWeapon>()) {
    hits->SetEnabled(true);
    hits->TimeCollision = 0;  // it hurts from the moment it appears
    hits->TimeReCollision = 0;
  }
  ShowLook(true, blue ? rd::Color{0, 1, 1, 1} : rd::Color{1, 1, 0, 1}, "arme", kCrateExtraLife);
  if (rd::RigidBody* body = gameObject().GetComponent<rd::RigidBody>()) body->SetConstraints(rd::kFreezeNone);
}

// Centred on the line, turned along it, as long as it and a bar's thickness across.
void InkBar::Shape(rd::Vec2 from, rd::Vec2 to, float angleRot) {
  const rd::Vec2 d = to - from;
  rd::Transform& t = gameObject().transform;
  t.SetPosition((from + to) * 0.5f);
  t.SetRotation(std::atan2(d.y, d.x) * 180 / static_cast<float>(M_PI) - angleRot);
  t.SetLocalScale({d.Length(), thickness});
}

// Shown only once shaped and dressed, so it appears whole; a bar taken back from the pool
// carries nothing of its last flight.
void InkBar::ShowLook(bool crate, rd::Color colour, const char* tag, int extraLife) {
  rd::GameObject& bar = gameObject();
  if (rd::GameObject* look = crateLook.get()) look->SetActive(crate);
  if (rd::GameObject* look = steelLook.get()) look->SetActive(!crate);
  if (rd::SpriteRenderer* ink = bar.GetComponent<rd::SpriteRenderer>()) ink->color = colour;
  bar.tag = tag;
  bar.SetActive(true);
  if (rd::RigidBody* body = bar.GetComponent<rd::RigidBody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
  if (DestroyInTime* life = bar.GetComponent<DestroyInTime>()) life->time = -extraLife;
}

void InkBar::OnEnable() {
  const rd::Vec2 scale = gameObject().transform.localScale();
  xDim = scale.x;
  yDim = scale.y;
}

// Each step the long bar's two sides close a quarter of their difference; once square, a block
// larger than maxSide gives up shrinkStep of its width, and the sides close again.
void InkBar::FixedUpdate() {
  const rd::Vec2 scale = gameObject().transform.localScale();
  const float gap = std::fabs(scale.x - scale.y);
  if (std::fabs(std::fabs(scale.x) - std::fabs(scale.y)) <= kSquareTolerance) {
    if (xDim > maxSide) xDim -= shrinkStep;
  } else {
    xDim = scale.x + (scale.x < scale.y ? gap : -gap) / 4;
    yDim = scale.y + (scale.y < scale.x ? gap : -gap) / 4;
  }
  gameObject().transform.SetLocalScale({xDim, yDim});
}

void InkBar::Fields(InkBar& b, rd::FieldReader& f) {
  f.Ref("Box", &b.crateLook).Ref("barAcier", &b.steelLook).Float("DimChanger", &b.shrinkStep, 0, 100);
  f.Float("maxSide", &b.maxSide, 0.1f, 100).Float("thickness", &b.thickness, 0.01f, 100);
}

}  // namespace game
