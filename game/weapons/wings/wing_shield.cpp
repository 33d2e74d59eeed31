/*
 * Keeps a shield bubble on its wearer's torso: the first enabling settles side, layer, colour and
 * torso, each enabling places the bubble there at once, and each physics step then moves it after
 * the torso.
 */
#include "game/weapons/wings/wing_shield.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/drawable.h"
#include "game/core/layer.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

constexpr rd::Color kBlueWingShield{0.55f, 1, 0.75f, 0.35f};
constexpr rd::Color kRedWingShield{1, 0.6f, 0.3f, 0.4f};

}  // namespace

void WingShield::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  rd::GameObject* fighter = gameObject().parent();
  if (fighter) {
    auto controllers = fighter->GetComponentsInChildren<PlayerDirection>(true);
    // The side comes from the layer of the first PlayerDirection found beneath the parent; with
    // none found, `red` keeps the value it had.
    if (!controllers.empty()) red = AsLayer(controllers.front()->gameObject().layer()) == Layer::RedFighter;
    if (!torso)
      if (rd::GameObject* body = fighter->FindDeep("Corps")) torso.Reset(body->GetComponent<rd::RigidBody>());
  }
  gameObject().SetLayerRecursively(LayerNumber(red ? Layer::RedWeapon : Layer::BlueWeapon));
  for (rd::Drawable* d : gameObject().GetComponentsInChildren<rd::Drawable>(true)) d->color = red ? kRedWingShield : kBlueWingShield;
}

void WingShield::OnEnable() {
  SetUp();
  Follow(true);
}

void WingShield::FixedUpdate() { Follow(false); }

// Raised where the torso is; then driven after it, so whatever it pushes is pushed smoothly.
void WingShield::Follow(bool jump) {
  rd::RigidBody* chest = torso.get();
  if (!chest) return;
  if (jump) {
    gameObject().transform.SetPosition(chest->position());
    return;
  }
  // A bubble with a rigid body moves through physics, so contacts see a motion and not a jump;
  // without one its transform is set directly.
  if (rd::RigidBody* own = gameObject().GetComponent<rd::RigidBody>()) own->MovePosition(chest->position());
  else gameObject().transform.SetPosition(chest->position());
}

void WingShield::Fields(WingShield& s, rd::FieldReader& f) { f.Ref("torso", &s.torso); }

}  // namespace game
