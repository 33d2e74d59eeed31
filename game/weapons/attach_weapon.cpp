#include "game/weapons/attach_weapon.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/barre.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/player_direction.h"
#include "game/duel/register_combat_types.h"
#include "game/weapons/weapon_slots.h"

namespace game {

namespace {

// How far the weapon may turn in the hand: enough give to feel held, not enough to flop.
constexpr float kGripLimit = 20;

struct Side {
  rd::GameObject* hand = nullptr;
  bool blue = false;
};

Side FindSide(rd::GameObject& fighter) {
  if (rd::GameObject* hand = fighter.FindDeep("bout")) return {hand, true};
  if (rd::GameObject* hand = fighter.FindDeep("bout2")) return {hand, false};
  return {};
}

// The red fighter's bar is the one marked playerOne: emptying it wins for the blue side.
barre* OpponentBar(rd::World& world, bool blue) {
  for (barre* bar : world.FindObjectsOfType<barre>(true))
    if (bar->playerOne == blue) return bar;
  return nullptr;
}

rd::RigidBody* OpponentTorso(rd::World& world, bool blue) {
  rd::GameObject* other = world.Find(blue ? "Perso 2" : "Perso", true);
  rd::GameObject* torso = other ? other->FindDeep("Corps") : nullptr;
  return torso ? torso->GetComponent<rd::RigidBody>() : nullptr;
}

void AimAtOpponent(rd::World& world, rd::GameObject& weapon, const Side& side) {
  for (CollisionWeapon* hits : weapon.GetComponentsInChildren<CollisionWeapon>(true)) {
    hits->AttackOnlyEnnemy = true;
    hits->BlueObject = side.blue;
    hits->RedObject = !side.blue;
    hits->AutreJoueur.Reset(OpponentBar(world, side.blue));
    hits->CorpsDeAutreStick.Reset(OpponentTorso(world, side.blue));
    hits->PlayerBout.Reset(side.hand->GetComponent<PlayerDirection>());
  }
}

// The art faces the blue fighter's opponent (+x); the red copy is its mirror image.
void Mirror(rd::GameObject& o) {
  for (rd::SpriteRenderer* sprite : o.GetComponents<rd::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
  for (rd::Collider* c : o.GetComponents<rd::Collider>()) c->SetOffset({-c->offset().x, c->offset().y});
  for (rd::GameObject* child : o.children()) {
    rd::Vec2 p = child->transform.localPosition();
    child->transform.SetLocalPosition({-p.x, p.y});
    Mirror(*child);
  }
}

void HoldInHand(rd::GameObject& weapon, rd::GameObject& hand) {
  auto* grip = weapon.AddComponent<rd::HingeJoint>();
  grip->SetConnectedBody(hand.GetComponent<rd::RigidBody>());
  grip->SetLimits(-kGripLimit, kGripLimit);
  grip->SetUseLimits(true);
}

}  // namespace

void PrepareWeapons() {
  RegisterCombatTypes(rd::ComponentRegistry::Global());  // idempotent: a weapon prefab needs them
  static bool artLoaded = false;
  if (artLoaded) return;
  std::vector<std::string> errors;
  artLoaded = rd::SpriteAtlas::Global().LoadFile(
      std::string(RAGDUEL_ASSETS_DIR) + "/prefabs/weapons/sprites/weapons.json", &errors);
}

rd::GameObject* AttachWeapon(rd::World& world, rd::GameObject* fighter, int weaponNumber) {
  const WeaponSlots* slots = FindWeaponSlots(weaponNumber);
  if (!fighter || !slots || slots->prefab.empty()) return nullptr;
  Side side = FindSide(*fighter);
  if (!side.hand) return nullptr;
  PrepareWeapons();
  auto prefab = rd::PrefabLibrary::Default().Load(std::string(slots->prefab));
  if (!prefab) return nullptr;
  rd::Vec2 grip = side.hand->transform.position();
  rd::GameObject* weapon = rd::Instantiate(world, *prefab, grip, 0, fighter);
  weapon->name = std::string(side.blue ? slots->blueFirst : slots->redFirst);
  weapon->SetLayerRecursively(side.blue ? kBlueWeaponLayer : kRedWeaponLayer);
  if (!side.blue) Mirror(*weapon);
  AimAtOpponent(world, *weapon, side);
  HoldInHand(*weapon, *side.hand);
  return weapon;
}

}  // namespace game
