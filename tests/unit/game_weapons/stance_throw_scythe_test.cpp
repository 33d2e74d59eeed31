// The scythe's reaper field and ghost: the field opens wide and closes 0.16 a step for the move's
// own step and the 99 after it, following the blade, and never reopens past zero; the fighter is
// a ghost for 50 steps while the scythe stays solid.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/core/layer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/stance_throw/scythe.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

class ScytheField : public testing::TwoFighters {
 protected:
  ScytheField() {
    Ground();
    fighter = Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {3, 0});
    rd::GameObject* weapon = AttachWeapon(world, fighter, 17);
    scythe = weapon ? weapon->GetComponent<Scythe>() : nullptr;
    EXPECT_NE(scythe, nullptr);
    world.Frame(0.f);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  rd::GameObject* fighter = nullptr;
  Scythe* scythe = nullptr;
};

TEST_F(ScytheField, TheFieldClosesForAHundredStepsAndTheGhostLastsFifty) {
  const int headLayer = fighter->FindDeep("Tete")->layer();
  const int scytheLayer = scythe->gameObject().layer();
  scythe->DoAttack();
  struct Row {
    int after;
    float radius;
    bool ghost;
  };
  int done = 0;
  // The move between steps: its own step is the next one, so the field closes on steps 1 to 100.
  for (Row row : {Row{0, 15, true}, Row{1, 15 - 0.16f, true}, Row{49, 15 - 49 * 0.16f, true},
                  Row{50, 15 - 50 * 0.16f, false}, Row{93, 15 - 93 * 0.16f, false}, Row{94, 0, false},
                  Row{100, 0, false}, Row{150, 0, false}}) {
    Steps(row.after - done);
    done = row.after;
    EXPECT_NEAR(scythe->fieldRadius(), row.radius, 1e-3f) << row.after;
    EXPECT_EQ(scythe->ghosted(), row.ghost) << row.after;
    EXPECT_EQ(fighter->FindDeep("Tete")->layer(), row.ghost ? LayerNumber(Layer::Ghost) : headLayer) << row.after;
    EXPECT_EQ(scythe->gameObject().layer(), scytheLayer) << row.after << ": the scythe stays solid";
  }
  EXPECT_LT((scythe->ObjectEnvoi->transform.position() - scythe->gameObject().transform.position()).Length(), 1.f)
      << "the field followed the blade";
}

}  // namespace
}  // namespace game
