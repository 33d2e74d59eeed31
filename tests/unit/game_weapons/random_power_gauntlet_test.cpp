// The gauntlet's six powers: what each shows, the meteor shower's window on its own spawner, the
// confusion held for 100 steps, and the crystal with its reflection.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/arenas/hazards/arena_links.h"
#include "game/arenas/hazards/meteor_shower.h"
#include "game/duel/player_direction.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/random_power/gauntlet.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

using GauntletFight = testing::GunsBeamsFight;

TEST_F(GauntletFight, EachPowerShowsItsEffect) {
  StoneGauntlet* gauntlet = Arm<StoneGauntlet>(23);
  ASSERT_TRUE(gauntlet);
  struct Row {
    int power;
    rd::GameObject* shown;
  };
  for (Row row : {Row{StoneGauntlet::kProtection, gauntlet->Protection.get()},
                  Row{StoneGauntlet::kBlackHole, gauntlet->TrouNoir.get()},
                  Row{StoneGauntlet::kTimeStop, gauntlet->Ralentissement.get()},
                  Row{StoneGauntlet::kBeam, gauntlet->Rayon.get()}}) {
    SCOPED_TRACE(row.power);
    ASSERT_TRUE(row.shown);
    gauntlet->Cooldown = 0;
    gauntlet->StatePower = row.power;
    Steps(1);
    EXPECT_EQ(gauntlet->ImageCrystale->color, StoneGauntlet::PowerColour(row.power));
    EXPECT_FLOAT_EQ(gauntlet->ImageReflet->color.a, 0.3f) << "the reflection glows while ready";
    gauntlet->DoAttack();
    Steps(1);
    EXPECT_EQ(gauntlet->Cooldown, StoneGauntlet::kCooldown - 1);
    EXPECT_EQ(gauntlet->ImageCrystale->color, kUsedWhite);
    EXPECT_EQ(gauntlet->ImageReflet->color.a, 0) << "and not while cooling down";
    EXPECT_TRUE(row.shown->activeInHierarchy());
    if (row.power == StoneGauntlet::kBeam) {
      EXPECT_GT(row.shown->GetComponent<rd::RigidBody>()->velocity().Length(), 5) << "the beam is on its way";
    }
    row.shown->SetActive(false);
  }
}

// On a world with no arena spawner at all, the shower rains from the gauntlet's own spawner for
// 170 steps, and the confusion skews the other fighter for 100 steps, then is cleared.
TEST_F(GauntletFight, TheMeteorsAndTheConfusionEndByThemselves) {
  ArenaLinks::Of(world);  // the game has it from the start; a meteor's first hit would add it mid-step
  StoneGauntlet* gauntlet = Arm<StoneGauntlet>(23);
  ASSERT_TRUE(gauntlet);
  MeteorShower* meteors = gauntlet->MeteorLOL.get();
  ASSERT_TRUE(meteors);
  EXPECT_EQ(world.FindObjectsOfType<MeteorShower>().size(), 1u) << "only the gauntlet's own";
  gauntlet->StatePower = StoneGauntlet::kMeteors;
  gauntlet->DoAttack();
  EXPECT_TRUE(meteors->Enable);
  Steps(StoneGauntlet::kCooldown - StoneGauntlet::kMeteorsOff - 1);
  EXPECT_TRUE(meteors->Enable);
  int out = 0;
  for (rd::GameObject* m : meteors->spawnCopies()) out += m->activeInHierarchy();
  EXPECT_GE(out, 3) << "meteors fell in the window";
  Steps(1);
  EXPECT_FALSE(meteors->Enable) << "switched off 170 steps after";

  PlayerDirection* victim = FighterParts::Of(world, false).controller.get();
  PlayerDirection* own = FighterParts::Of(world, true).controller.get();
  gauntlet->Cooldown = 0;
  gauntlet->StatePower = StoneGauntlet::kConfusion;
  gauntlet->DoAttack();
  ASSERT_TRUE(gauntlet->ChangePlayer);
  const float dx = gauntlet->DirxLol;
  EXPECT_GE(dx, -StoneGauntlet::kConfusionReach);
  EXPECT_LE(dx, StoneGauntlet::kConfusionReach);
  for (int step = 0; step < StoneGauntlet::kCooldown - StoneGauntlet::kConfusionEnd - 1; ++step) {
    victim->DeviationX = 0;  // whatever else sets it, the offset comes back every step
    Steps(1);
    ASSERT_EQ(victim->DeviationX, dx) << step;
  }
  EXPECT_EQ(own->DeviationX, 0) << "the gauntlet's own fighter is left alone";
  victim->DeviationX = 2;
  Steps(1);
  EXPECT_EQ(victim->DeviationX, 0) << "reset at 100, even over another offset";
  EXPECT_FALSE(gauntlet->ChangePlayer);
}

}  // namespace
}  // namespace game
