// The weapon kit the families build on: each side's parts found once, the collider switch-off
// token that always brings colliders back, effects moved out of the fighter, moves started twice
// undone once, the laser follower, and the markers that show their effects.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets_dir.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab_library.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/arenas/hazards/teleportable.h"
#include "game/core/layer.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/collider_switch_off.h"
#include "game/weapons/effect_markers.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/ghost_mode.h"
#include "game/weapons/weapon_effect_helpers.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

class WeaponKit : public TwoFighters {
 protected:
  WeaponKit() {
    blue = Spawn("fighter_blue.json", {-2, 0});
    red = Spawn("fighter_red.json", {2, 0});
  }
  static int CollidersOn(rd::GameObject& root) {
    int on = 0;
    for (rd::Collider* c : root.GetComponentsInChildren<rd::Collider>(true)) on += c->enabled();
    return on;
  }
  rd::GameObject *blue = nullptr, *red = nullptr;
};

TEST_F(WeaponKit, EachSidesPartsAreItsOwn) {
  for (bool isBlue : {true, false}) {
    FighterParts parts = FighterParts::Of(world, isBlue);
    rd::GameObject* root = isBlue ? blue : red;
    EXPECT_EQ(parts.root.get(), root);
    EXPECT_EQ(parts.hand->name, isBlue ? "bout" : "bout2");
    for (auto* part : {&parts.torso, &parts.head, &parts.hand, &parts.otherHand, &parts.arm, &parts.otherArm,
                       &parts.forearm, &parts.otherForearm, &parts.legs[0], &parts.legs[1], &parts.feet[0],
                       &parts.feet[1]}) {
      ASSERT_NE(part->get(), nullptr) << isBlue;
      EXPECT_EQ(part->get()->parent(), root) << part->get()->name;
    }
    EXPECT_NE(parts.arm.get(), parts.otherArm.get());
    EXPECT_EQ(parts.controller.get(), parts.hand->GetComponent<PlayerDirection>());
    EXPECT_EQ(parts.ownBar.get(), isBlue ? blueBar : redBar) << "the bar that empties when this side is hit";
    EXPECT_NE(FighterParts::Body(parts.torso), nullptr);
  }
  EXPECT_EQ(FighterParts::Of(world, true).root.get(), blue);
  world.Destroy(red);
  world.Frame(0);
  FighterParts gone = FighterParts::Of(world, false);
  EXPECT_EQ(gone.root.get(), nullptr);
  EXPECT_EQ(gone.torso.get(), nullptr);
}

// A teleport's window: colliders off, bodies moved, then back on. Whenever the owner is hidden or
// destroyed inside the window, the colliders come back then and there; a collider that was off
// before the window stays off.
TEST_F(WeaponKit, TheSwitchOffTokenAlwaysBringsTheCollidersBack) {
  constexpr int kWindow = 4;
  enum class Cut { kNone, kHidden, kDestroyed };
  struct Row {
    Cut cut;
    int atStep;  // of the window, 0 = right after switching off
  };
  std::vector<Row> rows{{Cut::kNone, 0}};
  for (int step = 0; step < kWindow; ++step) rows.push_back({Cut::kHidden, step}), rows.push_back({Cut::kDestroyed, step});
  rd::Collider* alreadyOff = red->FindDeep("Bras")->GetComponent<rd::Collider>();
  alreadyOff->SetEnabled(false);
  const int before = CollidersOn(*red);
  ASSERT_GT(before, 5);
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "cut " << static_cast<int>(row.cut) << " at step " << row.atStep);
    rd::GameObject* owner = world.CreateObject("Wand");
    ColliderSwitchOff& token = ColliderSwitchOff::On(*owner);
    EXPECT_EQ(&ColliderSwitchOff::On(*owner), &token) << "one token an owner";
    token.SwitchOff(*red);
    EXPECT_EQ(CollidersOn(*red), 0);
    EXPECT_TRUE(token.holding());
    MoveBodies(*red, {0, 0.5f});
    bool cut = false;
    for (int step = 0; step < kWindow && !cut; ++step) {
      if (row.cut != Cut::kNone && step == row.atStep) {
        if (row.cut == Cut::kHidden) owner->SetActive(false);
        else world.Destroy(owner);
        cut = true;
        world.Frame(0);
        EXPECT_EQ(CollidersOn(*red), before);
        break;
      }
      world.FixedStep();
      EXPECT_EQ(CollidersOn(*red), 0);
    }
    if (!cut) {
      token.SwitchBackOn();
      EXPECT_EQ(CollidersOn(*red), before);
      token.SwitchBackOn();  // a second call finds nothing to bring back
      world.Destroy(owner);
    }
    EXPECT_FALSE(alreadyOff->enabled());
    world.Frame(0);
  }
}

TEST_F(WeaponKit, MovingBodiesMovesTheWholeRagdoll) {
  rd::Vec2 torso = red->FindDeep("Corps")->GetComponent<rd::RigidBody>()->position();
  rd::Vec2 foot = red->FindDeep("Pied G")->GetComponent<rd::RigidBody>()->position();
  MoveBodies(*red, {3, 1});
  EXPECT_EQ(red->FindDeep("Corps")->GetComponent<rd::RigidBody>()->position(), (torso + rd::Vec2{3, 1}));
  EXPECT_EQ(red->FindDeep("Pied G")->GetComponent<rd::RigidBody>()->position(), (foot + rd::Vec2{3, 1}));
}

// A weapon prefab's "Effects" leave the fighter at build time: on the side's weapon layer, mirrored
// for red, aimed at the other side, and untouched by the fighter's ghost mode. A pair keeps one set.
TEST_F(WeaponKit, EffectsLiveOutsideTheFighter) {
  std::ifstream file(rd::AssetsPath("prefabs/weapons/grappin.json"));
  nlohmann::json doc = nlohmann::json::parse(file);
  doc["children"].push_back({{"name", "Effects"},
                             {"position", {1.5, 0}},
                             {"tag", "arme"},
                             {"components", {{{"type", "CircleCollider"}, {"isTrigger", true}},
                                             {{"type", "CollisionWeapon"}, {"DAMAGE", 0.05}}}}});
  rd::PrefabLibrary& library = rd::PrefabLibrary::Default();
  struct Forget {
    rd::PrefabLibrary& library;
    ~Forget() { library.Clear(); }  // the other tests build the shipped grapple
  } forget{library};
  std::vector<std::string> errors;
  ASSERT_TRUE(library.Add("weapons/grappin.json", doc, &errors)) << (errors.empty() ? "" : errors[0]);
  for (bool isBlue : {true, false}) {
    rd::GameObject* fighter = isBlue ? blue : red;
    HeldWeapon held = ArmFighter(world, fighter, 3);
    ASSERT_TRUE(held.first && held.second && held.effects);
    EXPECT_EQ(held.effects->parent(), &EffectsHolder(world, isBlue));
    EXPECT_EQ(held.first->Find("Effects"), nullptr);
    EXPECT_EQ(held.second->Find("Effects"), nullptr) << "the second copy's effects are dropped";
    EXPECT_EQ(held.effects->layer(), LayerNumber(isBlue ? Layer::BlueWeapon : Layer::RedWeapon));
    EXPECT_EQ(held.effects->GetComponent<CollisionWeapon>()->OtherPlayer.get(), isBlue ? redBar : blueBar);
    float side = held.effects->transform.position().x - held.first->transform.position().x;
    EXPECT_GT(isBlue ? side : -side, 1) << "built in front of the weapon, mirrored for red";
    GhostMode ghost;
    ghost.Enter(*fighter);
    EXPECT_EQ(held.effects->layer(), LayerNumber(isBlue ? Layer::BlueWeapon : Layer::RedWeapon));
    ghost.Exit();
  }
}

// A move started twice inside its window (the gesture and then the button) must not stack: the
// scale is base × factor from a base saved once, and the ghost layer comes back as it was, after a
// single restore, however many starts came first.
TEST_F(WeaponKit, AMoveStartedTwiceIsUndoneOnce) {
  rd::GameObject* weapon = ArmFighter(world, blue, 1).first;
  ASSERT_TRUE(weapon);
  weapon->transform.SetLocalScale({0.8f, 0.8f});
  struct Row {
    int starts;
    float factor;
  };
  for (Row row : {Row{1, 2}, Row{2, 2}, Row{3, 1.5f}, Row{2, 0.5f}}) {
    ScalePulse pulse;
    GhostMode ghost;
    for (int i = 0; i < row.starts; ++i) {
      pulse.Set(*weapon, row.factor);
      ghost.Enter(*blue);
    }
    EXPECT_FLOAT_EQ(weapon->transform.localScale().x, 0.8f * row.factor) << row.starts << " starts";
    EXPECT_EQ(blue->FindDeep("Corps")->layer(), LayerNumber(Layer::Ghost));
    pulse.Restore();
    ghost.Exit();
    pulse.Restore();  // a second end changes nothing
    ghost.Exit();
    EXPECT_FLOAT_EQ(weapon->transform.localScale().x, 0.8f) << row.starts << " starts";
    EXPECT_FLOAT_EQ(weapon->transform.localScale().y, 0.8f) << row.starts << " starts";
    EXPECT_EQ(blue->FindDeep("Corps")->layer(), LayerNumber(Layer::BlueFighter)) << row.starts << " starts";
    EXPECT_EQ(weapon->layer(), LayerNumber(Layer::BlueWeapon)) << row.starts << " starts";
  }
}

TEST_F(WeaponKit, TheLaserFollowsWhileAskedAndLiftsOnlyTheRotationFreeze) {
  rd::GameObject* gun = world.CreateObject("Gun");
  auto* body = gun->AddComponent<rd::RigidBody>();
  body->SetGravityScale(0);
  body->SetConstraints(rd::kFreezePositionY);
  gun->transform.SetPosition({1, 2});
  gun->transform.SetRotation(30);
  LaserFollower follower;
  follower.laser.Reset(world.CreateObject("Laser"));
  follower.laser->SetActive(false);
  follower.Launch(gun->transform, body, 4);
  EXPECT_TRUE(follower.laser->activeSelf());
  EXPECT_EQ(follower.laser->transform.position(), (rd::Vec2{1, 2}));
  EXPECT_NEAR(follower.laser->transform.rotation(), -60, 1e-3);
  EXPECT_EQ(body->constraints(), rd::kFreezePositionY | rd::kFreezeRotation);
  gun->transform.SetPosition({3, 2});
  follower.Step(gun->transform, body, true);  // 4 -> 3
  EXPECT_EQ(follower.laser->transform.position(), (rd::Vec2{3, 2}));
  follower.Step(gun->transform, body, false);  // 3 -> 2
  gun->transform.SetPosition({5, 2});
  follower.Step(gun->transform, body, false);  // 2 -> 1: the freeze lifts
  EXPECT_EQ(follower.laser->transform.position(), (rd::Vec2{3, 2})) << "no longer following";
  EXPECT_EQ(body->constraints(), rd::kFreezePositionY) << "the other frozen axis stays";
  body->SetConstraints(rd::kFreezeAll);
  follower.Step(gun->transform, body, false);
  EXPECT_EQ(body->constraints(), rd::kFreezeAll) << "lifted once";
}

TEST_F(WeaponKit, ShowWithMarkersShowTheirEffectEachTimeTheyAreShown) {
  rd::GameObject* bomb = world.CreateObject("Bomb");
  rd::GameObject* blast = world.CreateObject("Blast");
  rd::GameObject* shot = world.CreateObject("Rocket");
  rd::GameObject* field = world.CreateObject("KnockBack");
  bomb->AddComponent<BombEffector>()->shown.Reset(blast);
  shot->AddComponent<KnockBackOnShow>()->shown.Reset(field);
  for (int round = 0; round < 2; ++round) {
    for (rd::GameObject* o : {bomb, blast, shot, field}) o->SetActive(false);
    world.Frame(0);
    bomb->SetActive(true);
    shot->SetActive(true);
    EXPECT_TRUE(blast->activeSelf()) << round;
    EXPECT_TRUE(field->activeSelf()) << round;
  }
  shot->AddComponent<teleportable>();
  EXPECT_TRUE(IsTeleportable(*shot));
  EXPECT_FALSE(IsTeleportable(*bomb));
}

}  // namespace
}  // namespace game
