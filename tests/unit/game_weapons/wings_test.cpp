// Wings: the heal pulse by level (capped at full health, never reviving), the pulses' period on
// game time from the moment the wing is shown, and the shield wing's own bubble that rides on the
// wearer for five seconds after each pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets_dir.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab_library.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "game/core/layer.h"
#include "game/weapons/wings/wing_controller.h"
#include "game/weapons/wings/wing_fitter.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

// Two fighters stand four units apart on the ground, each fitted with the wings listed in the
// fight scene. Tests then show one wing and drive time by hand, so the periods checked are those
// of the game's own data unless a test overrides them.
class Wings : public TwoFighters {
 protected:
  Wings() {
    Ground();
    blue = Spawn("fighter_blue.json", {-2, 0});
    red = Spawn("fighter_red.json", {2, 0});
    // Fitting comes before the first frame, so the wings are already in place when the world first
    // runs.
    FitFromTheFightScene();
    world.Frame(0.f);
  }
  // The fight scene's own wing table, fitted to both fighters as the scene does when it wakes.
  void FitFromTheFightScene() {
    std::ifstream file(rd::AssetsPath("prefabs/scenes/GamePlay.json"));
    const nlohmann::json scene = nlohmann::json::parse(file, nullptr, true, true);
    // The fitter gets its rows from the scene file but its two effect prefabs from here.
    auto* fitter = world.CreateObject("Fitter")->AddComponent<WingFitter>();
    for (const auto& object : scene["children"])
      for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component["type"] == "WingFitter")
          for (const auto& row : component["wings"])
            fitter->wings.push_back({row["wingType"] == "Shield" ? WingType::Shield : WingType::Healing,
                                     row["numberWing"], row["timeReload"]});
    // An ASSERT needs a function returning void, which is why this lives in a helper and not in
    // the constructor. On failure it leaves the helper only, so neither fighter is fitted.
    ASSERT_EQ(fitter->wings.size(), 4u) << "the fight scene fits all four wings";
    fitter->healEffect = rd::PrefabRef(&rd::PrefabLibrary::Default(), "wings/wing_heal.json");
    fitter->shield = rd::PrefabRef(&rd::PrefabLibrary::Default(), "wings/wing_shield.json");
    fitter->Fit(*blue);
    fitter->Fit(*red);
  }
  // Shows wing k, from 1 to 4, on the given fighter and returns its controller. Showing the wing
  // is what its pulses are timed from.
  WingController& Wear(rd::GameObject& fighter, int k) {
    rd::GameObject* wing = fighter.FindDeep("Wing " + std::to_string(k));
    EXPECT_NE(wing, nullptr);
    wing->SetActive(true);
    return *wing->GetComponent<WingController>();
  }
  void RunSeconds(float seconds) {
    constexpr float kFrame = 0.02f;
    // Rounding to the nearest frame keeps float error from dropping one: 0.1 s is 5 frames even if
    // the division gives slightly less than 5.
    for (long i = std::lround(seconds / kFrame); i > 0; --i) world.Frame(kFrame);
  }
  rd::GameObject *blue = nullptr, *red = nullptr;
};

TEST_F(Wings, AHealPulseGivesItsLevelsShareCappedAtFullAndNeverRevives) {
  struct Row {
    const char* name;
    int level;
    float hpBefore, hpAfter;
    bool barShown;
  };
  // Level 1 gives 0.05, levels 2 and 3 give 0.1, and levels outside 1 to 3 give 0. From 0.95,
  // level 2 would reach 1.05 and is cut to 1. The bar is shown even when nothing is gained, except
  // for a dead fighter.
  for (Row row : {Row{"level 1", 1, 0.5f, 0.55f, true}, Row{"level 2", 2, 0.5f, 0.6f, true},
                  Row{"level 3", 3, 0.5f, 0.6f, true}, Row{"full health stays full", 2, 1, 1, true},
                  Row{"capped at full", 2, 0.95f, 1, true}, Row{"dead stays dead", 3, 0, 0, false},
                  Row{"level 0 heals nothing", 0, 0.5f, 0.5f, true},
                  Row{"level 4 heals nothing", 4, 0.5f, 0.5f, true}}) {
    WingController& wing = Wear(*blue, 1);
    world.Frame(0.f);
    wing.numberWing = row.level;
    // Health is set after the frame above, so a pulse the wing gives on starting cannot enter the
    // sum.
    blueBar->Hp = row.hpBefore;
    // Cleared so that a positive value afterwards can come only from this heal.
    blueBar->TimeDisappear = 0;
    wing.Healing();
    EXPECT_FLOAT_EQ(blueBar->Hp, row.hpAfter) << row.name;
    EXPECT_EQ(blueBar->TimeDisappear > 0, row.barShown) << row.name;
    EXPECT_TRUE(wing.fxHealWing->gameObject().activeSelf()) << row.name << ": the effect plays whatever it heals";
  }
  EXPECT_FLOAT_EQ(redBar->Hp, 1) << "the other side's bar is never touched";
}

TEST_F(Wings, AHealingWingPulsesAtOnceAndThenOnItsPeriodOfGameTime) {
  WingController& wing = Wear(*red, 2);
  ASSERT_EQ(wing.type, WingType::Healing);
  // Both bars start low enough that two pulses stay under the cap, and blue's is lowered too so
  // that a heal going to the wrong side would show.
  redBar->Hp = 0.2f;
  blueBar->Hp = 0.2f;
  world.Frame(0.f);  // the wing starts: its first pulse comes at once
  RunSeconds(0.1f);
  EXPECT_NEAR(redBar->Hp, 0.2f + WingController::HealAmount(wing.numberWing), 1e-4f);
  // Time now stands 0.1 s short of the period, and the next run takes it 0.1 s past. The second
  // pulse is thereby pinned to within 0.1 s on either side.
  RunSeconds(wing.timeReload - 0.2f);
  EXPECT_NEAR(redBar->Hp, 0.2f + WingController::HealAmount(wing.numberWing), 1e-4f) << "not before the period";
  RunSeconds(0.2f);
  EXPECT_NEAR(redBar->Hp, 0.2f + 2 * WingController::HealAmount(wing.numberWing), 1e-4f);
  EXPECT_FLOAT_EQ(blueBar->Hp, 0.2f) << "a wing heals only its wearer";
}

TEST_F(Wings, AShieldWingRaisesItsOwnBubbleOnTheWearerForFiveSecondsAfterEachPulse) {
  WingController& wing = Wear(*blue, 3);
  ASSERT_EQ(wing.type, WingType::Shield);
  // Longer than the bubble's five seconds, so there is a gap between 5 s and 7 s in which it must
  // be hidden.
  wing.timeReload = 7;
  rd::GameObject* shield = wing.fxShield.get();
  ASSERT_NE(shield, nullptr);
  EXPECT_NE(shield->name, "Bouclier") << "the wing's shield is not the fighter's own";
  world.Frame(0.f);
  RunSeconds(0.5f);
  ASSERT_TRUE(shield->activeSelf());
  EXPECT_EQ(shield->layer(), LayerNumber(Layer::BlueWeapon)) << "stops red's blows, never its own fighter";
  rd::RigidBody* torso = blue->FindDeep("Corps")->GetComponent<rd::RigidBody>();
  EXPECT_LT((shield->transform.position() - torso->position()).Length(), 0.2f) << "it rides on the torso";
  RunSeconds(1);
  // If this pulse restarted the five seconds, the bubble would last until 6.5 s and the check at
  // 5.1 s would fail.
  wing.Shield();  // a pulse at 1.5 s, inside the first one's five seconds, does not lengthen it
  struct Moment {
    float at;
    bool shown;
  };
  float now = 1.5f;
  // Times are counted from the wing's start. The first pulse covers 0 to 5 s and the next one 7 to
  // 12 s, and each edge is checked 0.1 s before and after.
  for (Moment m : {Moment{4.9f, true}, Moment{5.1f, false}, Moment{6.9f, false}, Moment{7.1f, true},
                   Moment{11.9f, true}, Moment{12.1f, false}}) {
    RunSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(shield->activeSelf(), m.shown) << m.at << " s";
  }
}

TEST_F(Wings, EveryWingOfBothFightersHasABonusAndTheyDiffer) {
  for (rd::GameObject* fighter : {blue, red}) {
    // Indexed by wing number, so entry 0 is unused. A shield wing leaves its entry at 0.
    float healPerSecond[5] = {};
    for (int k = 1; k <= 4; ++k) {
      rd::GameObject* wing = fighter->FindDeep("Wing " + std::to_string(k));
      ASSERT_NE(wing, nullptr);
      auto* controller = wing->GetComponent<WingController>();
      ASSERT_NE(controller, nullptr) << wing->name;
      EXPECT_GT(controller->timeReload, 0) << wing->name;
      if (controller->type == WingType::Healing) {
        EXPECT_NE(controller->fxHealWing.get(), nullptr) << wing->name;
        // Dividing by the period compares wings fairly: a bigger pulse that comes less often may
        // heal no faster.
        healPerSecond[k] = WingController::HealAmount(controller->numberWing) / controller->timeReload;
        EXPECT_GT(healPerSecond[k], 0) << wing->name;
      } else {
        EXPECT_NE(controller->fxShield.get(), nullptr) << wing->name;
      }
    }
    EXPECT_LT(healPerSecond[1], healPerSecond[2]) << "the opponent's wing 1 is the mildest";
    // Wing 3 is left out of the ordering because it is the shield wing and has no healing rate.
    EXPECT_LT(healPerSecond[2], healPerSecond[4]);
  }
}

}  // namespace
}  // namespace game
