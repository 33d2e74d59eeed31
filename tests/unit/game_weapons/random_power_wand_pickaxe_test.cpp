// The wand's spells and its teleport bolt, and the pickaxe's tools with their cool-down and redraw.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/collider_switch_off.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/random_power/pickaxe.h"
#include "game/weapons/random_power/teleport_bolt.h"
#include "game/weapons/random_power/wand.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

using RandomPowerFight = testing::GunsBeamsFight;

int CollidersOn(rd::GameObject& root) {
  int on = 0;
  for (rd::Collider* c : root.GetComponentsInChildren<rd::Collider>(true)) on += c->enabled();
  return on;
}

int Out(const std::vector<rd::Handle<rd::GameObject>>& pool) {
  int out = 0;
  for (const auto& s : pool) out += s.get() && s->activeInHierarchy();
  return out;
}

// Each spell fires from its own pool; one with its pool all out still costs the cool-down and
// draws the next spell. The trail shows the loaded spell's colour.
TEST_F(RandomPowerFight, EachSpellFiresFromItsOwnPool) {
  Wand* wand = Arm<Wand>(Wand::kWeaponNumber);
  ASSERT_TRUE(wand);
  EXPECT_FALSE(wand->gameObject().parent()->FindDeep("Baguette1")->GetComponent<Wand>()->enabled())
      << "the other hand's copy stays still";
  const std::vector<rd::Handle<rd::GameObject>>* pools[] = {&wand->arrow, &wand->caisse, &wand->Teleportation};
  for (int spell : {Wand::kBolt, Wand::kCrate, Wand::kTeleport}) {
    SCOPED_TRACE(spell);
    const auto& pool = *pools[spell];
    for (size_t cast = 0; cast <= pool.size(); ++cast) {
      wand->StatePower = spell;
      wand->Cooldown = 0;
      Steps(1);
      EXPECT_EQ(wand->TrailBaguette->startColor, Wand::SpellColour(spell));
      const int before = Out(pool);
      wand->DoAttack();
      EXPECT_EQ(wand->Cooldown, Wand::kCooldown);
      EXPECT_EQ(Out(pool), std::min<int>(before + 1, int(pool.size()))) << "cast " << cast;
      for (int other = 0; other < 3; ++other)
        if (other != spell) {
          EXPECT_EQ(Out(*pools[other]), 0);
        }
    }
    for (const auto& s : pool) s->SetActive(false);
  }
}

// Cast, the caster arrives where the bolt is 34 steps later; a bolt hidden at any step before
// that brings every collider back and teleports no one.
TEST_F(RandomPowerFight, TheTeleportBoltAlwaysGivesTheCollidersBack) {
  Wand* wand = Arm<Wand>(Wand::kWeaponNumber);
  ASSERT_TRUE(wand);
  rd::GameObject* caster = fighters[0];
  const int before = CollidersOn(*caster);
  FighterParts parts = FighterParts::Of(world, true);
  for (int hideAt = 30; hideAt <= TeleportBolt::kArrive + 1; ++hideAt) {
    SCOPED_TRACE(hideAt);
    wand->StatePower = Wand::kTeleport;
    wand->DoAttack();
    rd::GameObject* bolt = wand->Teleportation[0].get();
    ASSERT_TRUE(bolt->activeInHierarchy());
    TeleportBolt* teleport = bolt->GetComponent<TeleportBolt>();
    ASSERT_EQ(teleport->PointToChange.get(), caster);
    rd::Vec2 torsoStart = parts.torso->transform.position();
    for (int step = 1; step < hideAt && bolt->activeInHierarchy(); ++step) {
      bolt->transform.SetPosition(torsoStart + rd::Vec2{4, 3});  // the bolt hangs still, up and ahead
      Steps(1);
      if (step == TeleportBolt::kSwitchOff) {
        EXPECT_EQ(CollidersOn(*caster), 0);
      }
    }
    const bool arrived = hideAt > TeleportBolt::kArrive;
    if (bolt->activeInHierarchy()) bolt->SetActive(false);
    Steps(1);
    EXPECT_EQ(CollidersOn(*caster), before);
    const float moved = (parts.torso->transform.position() - torsoStart).Length();
    if (arrived) {
      EXPECT_GT(moved, 3) << "the caster arrived at the bolt";
    } else {
      EXPECT_LT(moved, 2) << "no teleport";
    }
    MoveBodies(*caster, torsoStart - parts.torso->transform.position());
    Steps(5);
  }
}

// After a use the tool's logo hides and the symbol shows through the 150-step cool-down; at its
// end a new tool is drawn and its logo shows. Every tool comes up.
TEST_F(RandomPowerFight, ThePickaxeCoolsDownAndDrawsANewTool) {
  rd::GameObject* pool = SidePool("pioche", true);
  Pickaxe* pickaxe = Arm<Pickaxe>(Pickaxe::kWeaponNumber);
  ASSERT_TRUE(pickaxe);
  ASSERT_EQ(pickaxe->Tnt.get(), pool->children()[0]);
  rd::GameObject* tools[] = {pickaxe->Tnt.get(), pickaxe->Rock.get(), pickaxe->Piston.get()};
  rd::GameObject* logos[] = {pickaxe->TntLogo.get(), pickaxe->RockLogo.get(), pickaxe->PistonLogo.get()};
  std::set<int> drawn;
  for (int use = 0; use < 12; ++use) {
    SCOPED_TRACE(use);
    const int tool = pickaxe->StatePower;
    drawn.insert(tool);
    Steps(1);
    EXPECT_TRUE(logos[tool]->activeInHierarchy());
    EXPECT_FALSE(pickaxe->symboleUlt->enabled());
    pickaxe->DoAttack();
    Steps(1);
    EXPECT_EQ(pickaxe->Cooldown, Pickaxe::kCooldown - 1);
    EXPECT_TRUE(tools[tool]->activeInHierarchy()) << "the loaded tool is out";
    EXPECT_FALSE(logos[tool]->activeInHierarchy());
    EXPECT_TRUE(pickaxe->symboleUlt->enabled());
    PushAndRelease({1, 0});  // the gesture again at once fires nothing
    EXPECT_EQ(pickaxe->Cooldown, Pickaxe::kCooldown - 7);
    Steps(Pickaxe::kCooldown - 7);
    EXPECT_EQ(pickaxe->Cooldown, 0);
    EXPECT_TRUE(pickaxe->Logo->activeInHierarchy()) << "a new tool is loaded";
    for (rd::GameObject* t : tools) t->SetActive(false);
  }
  EXPECT_EQ(drawn.size(), 3u);
}

// The rock drops from above on the opponent's side of the pickaxe and the piston shoots level at
// the opponent, whichever side holds the pickaxe and wherever the opponent stands.
TEST_F(RandomPowerFight, TheRockAndThePistonGoTowardTheOpponent) {
  SidePool("pioche", true);
  SidePool("pioche", false);
  Pickaxe* pickaxes[] = {Arm<Pickaxe>(Pickaxe::kWeaponNumber, true), Arm<Pickaxe>(Pickaxe::kWeaponNumber, false)};
  ASSERT_TRUE(pickaxes[0] && pickaxes[1]);
  struct Case {
    const char* name;
    int holder;          // 0 blue, 1 red
    float redShift;      // moves the red fighter along x first
    float expectedSide;  // where the tools should go, from the pickaxe
  };
  const Case cases[] = {{"blue, opponent to the right", 0, 0, 1},
                        {"red, opponent to the left", 1, 0, -1},
                        {"blue, red walked round to its left", 0, -9, -1},
                        {"red, blue now to its right", 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.redShift != 0) MoveBodies(*fighters[1], {c.redShift, 0});
    Steps(1);
    Pickaxe* pickaxe = pickaxes[c.holder];
    for (int tool : {Pickaxe::kRock, Pickaxe::kPiston}) {
      pickaxe->StatePower = tool;
      const rd::Vec2 from = pickaxe->transform().position();
      pickaxe->DoAttack();
      Steps(2);
      rd::GameObject* shot = tool == Pickaxe::kRock ? pickaxe->Rock.get() : pickaxe->Piston.get();
      ASSERT_TRUE(shot->activeInHierarchy());
      const rd::Vec2 offset = shot->transform.position() - from;
      EXPECT_GT(offset.x * c.expectedSide, 0.5f) << "tool " << tool << " at " << offset.x << "," << offset.y;
      if (tool == Pickaxe::kRock) {
        EXPECT_GT(offset.y, 2) << "the rock drops from above";
      } else {
        const rd::Vec2 v = shot->GetComponent<rd::RigidBody>()->velocity();
        EXPECT_GT(v.x * c.expectedSide, 5) << "the piston pushes toward the opponent";
        EXPECT_LT(std::fabs(v.y), 1) << "level";
      }
      shot->SetActive(false);
    }
  }
}

}  // namespace
}  // namespace game
