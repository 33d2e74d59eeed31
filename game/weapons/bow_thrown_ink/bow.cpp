#include "game/weapons/bow_thrown_ink/bow.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/weapons/projectile_pool.h"

namespace game {

namespace {

constexpr int kBowNumber = 7;
constexpr float kArrowStart = 1.0f;  // ahead of the bow's origin
constexpr rd::Color kGhostReadyBlue{0, 0.7f, 1, 1};
constexpr rd::Color kGhostReadyRed{1, 0, 0, 1};

rd::Vec2 PartPosition(const rd::Handle<rd::GameObject>& part) {
  const rd::GameObject* o = part.get();
  return o ? o->transform.position() : rd::Vec2{};
}

}  // namespace

void Bow::Start() {
  TakeSideFromLayer(*this);
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());  // its sounds come from the bow
  WeaponBehaviour::Start();
  readyBlue = kGhostReadyBlue;
  readyRed = kGhostReadyRed;
  usedColour = kUsedBlack;
  if (!SuperBullet) SuperBullet.Reset(FindPool(world(), kBowNumber, isBlue));
}

bool Bow::stringDrawn() const { return loaded() && direction.Length() > kAimThreshold; }

void Bow::WeaponStep() {
  --drawCooldown;
  ++CoolDownShoot;
  ++timeFirstAttack;
  if (ghost_.active() && Cooldown <= kDashCooldown - kGhostSteps) ghost_.Exit();
  if (rd::RigidBody* body = rb.get()) body->SetConstraints(rd::kFreezeNone);  // a shot's freeze lasts one step
  if (stringDrawn()) PullDrawingPose();
  if (timeFirstAttack > kWarmUpSteps && direction.LengthSquared() > 0) {
    if (CoolDownShoot == kDrawSoundStep) PlayClip(PowerAbility);
    if (CoolDownShoot >= kShotPeriod) Shoot();
  }
}

// The drawing arm pulls back against the aim while its hand and the bow arm reach along it, so
// the fighter stands in a bowman's pose; continuous forces, steady at any step length.
void Bow::PullDrawingPose() {
  const rd::Vec2 aim = direction;
  if (rd::RigidBody* forearm = FighterParts::Body(parts.otherForearm))
    forearm->AddForce((rd::Vec2{-aim.x, -aim.y} + rd::Vec2{0, 0.2f}) * (300.f / 3));
  if (rd::RigidBody* hand = FighterParts::Body(parts.otherHand)) hand->AddForce((aim + rd::Vec2{0, 0.4f}) * (100.f / 3));
  if (rd::RigidBody* bowArm = FighterParts::Body(parts.forearm)) bowArm->AddForce((aim + rd::Vec2{0, 0.4f}) * (100.f / 4));
}

// The arrow leaves clear of the bow's own box (whichever way the bow has turned in the hand),
// pointing and pushed along the aim.
void Bow::Shoot() {
  CoolDownShoot = 0;
  rd::GameObject* pool = SuperBullet.get();
  rd::GameObject* arrow = pool ? TakeFreeShot(*pool) : nullptr;
  if (!arrow) return;
  drawCooldown = kSlackSteps;
  const rd::Vec2 aim = direction;
  const float angle = std::atan2(aim.y, aim.x) * 180 / static_cast<float>(M_PI);
  const rd::Vec2 from = gameObject().transform.position() + aim * kArrowStart;
  RestartShot(*arrow, from, angle, aim * (Speed * kShotFactor), ImpulseFrame::kWorld, isBlue);
  if (rd::RigidBody* body = rb.get()) body->SetFreezeRotation(true);
  PlayClip(shotClip);
}

void Bow::SpecialMove() {
  Cooldown = kDashCooldown;
  gesture.directionChosen = false;
  if (rd::GameObject* root = parts.root.get()) ghost_.Enter(*root, GhostMode::kTranslucent);
  if (rd::RigidBody* body = FighterParts::Body(parts.torso)) body->AddImpulse(Power * dash);
  PlayClip(dashClip);
}

// The string runs between its two ends on the bow, through the drawing hand while drawn.
void Bow::LateUpdate() {
  rd::LineRenderer* line = ArcFil.get();
  if (!line) return;
  const rd::Transform& frame = line->gameObject().transform;
  const rd::Vec2 top = frame.InverseTransformPoint(PartPosition(AttachFil1));
  const rd::Vec2 bottom = frame.InverseTransformPoint(PartPosition(AttachFil2));
  line->useWorldSpace = false;
  line->points = {top, top, bottom};
  if (stringDrawn() && parts.otherHand) line->points[1] = frame.InverseTransformPoint(PartPosition(parts.otherHand));
}

// A bow taken away mid-dash gives its fighter back its layers and looks.
void Bow::OnDisable() { ghost_.Exit(); }

void Bow::Fields(Bow& b, rd::FieldReader& f) {
  f.Float("maniment", &b.handling, 0, 1e6f).Ref("rb", &b.rb).Ref("source", &b.source);
  f.Ref("positionCenter", &b.positionCenter).Ref("positionDirection", &b.positionDirection).Ref("gunsprite", &b.ImageIsReady);
  f.Ref("SuperBullet", &b.SuperBullet).Float("Speed", &b.Speed, 0, 1e4f).Float("dash", &b.dash, 0, 1e5f);
  f.Ref("ArcFil", &b.ArcFil).Ref("AttachFil1", &b.AttachFil1).Ref("AttachFil2", &b.AttachFil2);
  f.String("PowerAbility", &b.PowerAbility);
}

}  // namespace game
