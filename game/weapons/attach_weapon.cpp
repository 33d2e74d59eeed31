/*
 * Puts the weapon with a given catalogue number into a fighter's hands or onto its feet.
 * ArmFighter finds the side, loads the prefab, has Build make the copy, moves its effects to the
 * side's holder and lets HoldOn hinge the weapon to the body. The side decides the layer, the slot
 * name, the mirroring and the opponent the hits are aimed at. Build must finish before the effects
 * leave the weapon, because its layer, mirror and aim passes walk the weapon's children.
 */
#include "engine/core/assets_dir.h"
#include "game/core/layer.h"
#include "game/weapons/attach_weapon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/player_direction.h"
#include "game/weapons/weapon_grip.h"

namespace game {

namespace {

// How far the weapon may turn in the hand: enough give to feel held, not enough to flop.
constexpr float kGripLimit = 20;

struct Side {
  rd::GameObject* hand = nullptr;
  bool blue = false;
};

// The name of the steering hand tells the side. With neither hand present, hand stays null and
// ArmFighter gives up before it builds anything.
Side FindSide(rd::GameObject& fighter) {
  if (rd::GameObject* hand = fighter.FindDeep("bout")) return {hand, true};
  if (rd::GameObject* hand = fighter.FindDeep("bout2")) return {hand, false};
  return {};
}

// The red fighter's bar is the one marked playerOne: emptying it wins for the blue side.
FighterHealthBar* OpponentBar(rd::World& world, bool blue) {
  for (FighterHealthBar* bar : world.FindObjectsOfType<FighterHealthBar>(true))
    if (bar->playerOne == blue) return bar;
  return nullptr;
}

// Searches for the other fighter by its object name, inactive ones included; a missing fighter or
// torso gives null.
rd::RigidBody* OpponentTorso(rd::World& world, bool blue) {
  rd::GameObject* other = world.Find(blue ? "Perso 2" : "Perso", true);
  rd::GameObject* torso = other ? other->FindDeep("Corps") : nullptr;
  return torso ? torso->GetComponent<rd::RigidBody>() : nullptr;
}

// The art faces the blue fighter's opponent (+x); the red copy is its mirror image.
void Mirror(rd::GameObject& o) {
  // Flips are toggled, not set, so art that is already flipped in the prefab turns back. A child
  // at (0.5, 0.2) moves to (-0.5, 0.2); the root's own position is left alone, since HoldOn places
  // it.
  for (rd::SpriteRenderer* sprite : o.GetComponents<rd::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
  for (rd::Collider* c : o.GetComponents<rd::Collider>()) c->SetOffset({-c->offset().x, c->offset().y});
  for (rd::GameObject* child : o.children()) {
    rd::Vec2 p = child->transform.localPosition();
    child->transform.SetLocalPosition({-p.x, p.y});
    Mirror(*child);
  }
}

rd::GameObject* Build(rd::World& world, const rd::Prefab& prefab, rd::GameObject& fighter, std::string_view name,
                      const Side& side) {
  // The copy becomes a child of the fighter, not of the hand; the hinge added in HoldOn is what
  // ties it to the hand or foot.
  rd::GameObject* weapon = rd::Instantiate(world, prefab, side.hand->transform.position(), 0, &fighter);
  weapon->name = std::string(name);
  const WeaponGrip* grip = weapon->GetComponent<WeaponGrip>();
  if (grip && grip->scale != 1) weapon->transform.SetLocalScale({grip->scale, grip->scale});
  weapon->SetLayerRecursively(LayerNumber(side.blue ? Layer::BlueWeapon : Layer::RedWeapon));
  if (!side.blue) Mirror(*weapon);
  AimHitsAtOpponent(world, *weapon, side.blue);
  return weapon;
}

// Places the weapon first and adds the hinge afterwards, so the joint connects two bodies that are
// already where they belong. A prefab without a WeaponGrip is held at the holder's origin with the
// default limit of 20 either way.
void HoldOn(rd::GameObject& weapon, rd::GameObject& holder, bool blue) {
  const WeaponGrip* grip = weapon.GetComponent<WeaponGrip>();
  float limit = grip ? grip->limit : kGripLimit;
  if (grip && grip->onFeet) {
    // The offset is written for the blue side in the foot's own frame, so the red side negates x,
    // as Mirror does for the parts of the weapon.
    rd::Vec2 offset = grip->offset;
    if (!blue) offset.x = -offset.x;
    weapon.transform.SetPosition(holder.transform.TransformPoint(offset));
    weapon.transform.SetRotation(holder.transform.rotation());
  } else {
    weapon.transform.SetPosition(holder.transform.position());
  }
  auto* joint = weapon.AddComponent<rd::HingeJoint>();
  joint->SetConnectedBody(holder.GetComponent<rd::RigidBody>());
  joint->SetLimits(-limit, limit);
  joint->SetUseLimits(true);
}

}  // namespace

// Works on inactive children too, so hits that are switched on later, such as those of a pooled
// shot, are already aimed. The hand is looked up by name in the whole world because the object
// need not belong to a fighter. If no hand, bar or torso is found, null is passed on for it and
// the side flags are still set.
void AimHitsAtOpponent(rd::World& world, rd::GameObject& o, bool blue) {
  rd::GameObject* hand = world.Find(blue ? "bout" : "bout2", true);
  PlayerDirection* steering = hand ? hand->GetComponent<PlayerDirection>() : nullptr;
  for (CollisionWeapon* hits : o.GetComponentsInChildren<CollisionWeapon>(true)) {
    hits->AttackOnlyEnemy = true;
    hits->BlueObject = blue;
    hits->RedObject = !blue;
    hits->OtherPlayer.Reset(OpponentBar(world, blue));
    hits->OtherStickTorso.Reset(OpponentTorso(world, blue));
    hits->PlayerHand.Reset(steering);
  }
}

// Every file of the weapons' sprite folder is read, so each weapon family keeps its art in a
// file of its own; a broken file is named once and the others still load.
void PrepareWeapons() {
  static bool artLoaded = false;
  if (artLoaded) return;
  std::vector<std::string> errors;
  // The flag takes the loader's result, so a call that returns false lets the next one read the
  // folder again.
  artLoaded = rd::SpriteAtlas::Global().LoadFolder(rd::AssetsPath("prefabs/weapons/sprites"), &errors);
  for (const std::string& e : errors) rd::Log(rd::LogLevel::kWarning, "ragduel", "weapon art: %s", e.c_str());
}

rd::GameObject& EffectsHolder(rd::World& world, bool blue) {
  const char* name = blue ? "Effects Blue" : "Effects Red";
  // Inactive objects are searched as well, so a hidden holder is found again and not made a second
  // time.
  if (rd::GameObject* holder = world.Find(name, true)) return *holder;
  rd::GameObject* holder = world.CreateObject(name);
  holder->SetLayer(LayerNumber(blue ? Layer::BlueWeapon : Layer::RedWeapon));
  return *holder;
}

namespace {

// Built with the weapon (so it is mirrored, layered and aimed with it), then handed to the side's
// holder keeping its place in the world.
rd::GameObject* MoveEffectsOut(rd::World& world, rd::GameObject& weapon, bool blue) {
  rd::GameObject* effects = weapon.Find("Effects");
  if (!effects) return nullptr;
  effects->SetParent(&EffectsHolder(world, blue), true);
  return effects;
}

// Takes the first copy already built and makes the second from the same prefab. The pair is all or
// nothing: the caller gets both copies or an empty HeldWeapon.
HeldWeapon HoldPair(rd::World& world, const rd::Prefab& prefab, rd::GameObject& fighter, rd::GameObject* weapon,
                    const WeaponSlots& slots, const Side& side, bool onFeet) {
  rd::GameObject* firstHolder = onFeet ? fighter.FindDeep("Pied G") : side.hand;
  rd::GameObject* secondHolder = fighter.FindDeep(onFeet ? "Pied D" : "Main 2");
  std::string_view second = side.blue ? slots.blueSecond : slots.redSecond;
  // Checked before the second copy is built, so the first is the one object to remove here. Its
  // effects have already moved to the side's holder, and ArmFighter destroys those when it sees
  // the empty result.
  if (!firstHolder || !secondHolder || second.empty()) {
    world.Destroy(weapon);
    return {};
  }
  rd::GameObject* other = Build(world, prefab, fighter, second, side);
  HoldOn(*weapon, *firstHolder, side.blue);
  HoldOn(*other, *secondHolder, side.blue);
  return {weapon, other, nullptr};
}

}  // namespace

// The catalogue, hand and prefab checks come before Build, so a failure in any of them leaves no
// objects behind in the world.
HeldWeapon ArmFighter(rd::World& world, rd::GameObject* fighter, int weaponNumber, std::vector<std::string>* errors) {
  const WeaponSlots* slots = WeaponCatalogue::Global().Find(weaponNumber);
  if (!fighter || !slots || slots->prefab.empty()) return {};
  Side side = FindSide(*fighter);
  if (!side.hand) return {};
  PrepareWeapons();
  std::vector<std::string> loadErrors;
  auto prefab = rd::PrefabLibrary::Default().Load(std::string(slots->prefab), &loadErrors);
  if (!prefab) {
    if (errors)  // both sides may hold the same broken weapon: name its fault once
      for (std::string& e : loadErrors)
        if (std::find(errors->begin(), errors->end(), e) == errors->end()) errors->push_back(std::move(e));
    return {};
  }
  rd::GameObject* weapon = Build(world, *prefab, *fighter, side.blue ? slots->blueFirst : slots->redFirst, side);
  rd::GameObject* effects = MoveEffectsOut(world, *weapon, side.blue);
  // The grip is read from the built copy, so the prefab itself decides between one hand, two hands
  // and feet.
  const WeaponGrip* grip = weapon->GetComponent<WeaponGrip>();
  HeldWeapon held;
  if (grip && (grip->onFeet || grip->twoHands)) {
    held = HoldPair(world, *prefab, *fighter, weapon, *slots, side, grip->onFeet);
    // A side has one set of effects: the second copy's are dropped.
    if (rd::GameObject* spare = held.second ? held.second->Find("Effects") : nullptr) world.Destroy(spare);
  } else {
    HoldOn(*weapon, *side.hand, side.blue);
    held = {weapon, nullptr, nullptr};
  }
  // An empty first means the pair could not be held; its effects would otherwise stay in the scene
  // without a weapon.
  if (!held.first && effects) world.Destroy(effects);
  else held.effects = effects;
  return held;
}

}  // namespace game
