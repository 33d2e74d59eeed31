/*
 * Checks when the game asks for a rating and what the popups then do. The schedule is tested
 * alone, as a step from a stage and its counters to a prompt and the next stage. The popup tests
 * then win a match, or open the popup directly, and follow the gift, the stars and the store link,
 * with system calls recorded instead of carried out.
 */
#include "engine/services/recorded_system_services.h"
#include "game/ingame_ui/rate_schedule.h"
#include "tests/unit/game_ingame_ui/end_fixture.h"

namespace game::testing {
namespace {

struct ScheduleCase {
  const char* name;
  int stage, loginDay, stars;
  bool win;
  int wins, day2, day3;  // counters before
  RatePrompt prompt;
  int stageAfter;
};

// The match just played is counted before the threshold is tested. With 3 wins stored, a win makes
// 4 and opens the gift, while a loss leaves 3 and opens nothing. Stage 1 then needs two wins on
// day 2 (1 + 1 = 2), and stage 2 needs one on day 3 (0 + 1 = 1). Five stars stop the asking, four
// do not.
TEST(RateSchedule, StagesMoveForwardOnTheirOwnCounters) {
  const ScheduleCase cases[] = {
      {"third win, no gift yet", 0, 1, 0, true, 2, 0, 0, RatePrompt::None, 0},
      {"fourth win opens the gift", 0, 1, 0, true, 3, 0, 0, RatePrompt::Gift, 1},
      {"a loss at four wins still opens it", 0, 1, 0, false, 4, 0, 0, RatePrompt::Gift, 1},
      {"a loss counts nothing", 0, 1, 0, false, 3, 0, 0, RatePrompt::None, 0},
      {"day 2 wins count only on day 2", 1, 3, 0, true, 4, 1, 0, RatePrompt::None, 1},
      {"second day-2 win asks for a rating", 1, 2, 0, true, 4, 1, 0, RatePrompt::Rating, 2},
      {"five stars given: no more asking", 1, 2, 5, true, 4, 1, 0, RatePrompt::None, 1},
      {"first day-3 win asks again", 2, 3, 4, true, 4, 2, 0, RatePrompt::Rating, 3},
      {"the last stage never asks", 3, 3, 0, true, 4, 2, 1, RatePrompt::None, 3},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh database per row keeps the counters from carrying over.
    Database db;
    db.countShowRate = c.wins;
    db.countShowRateDay2 = c.day2;
    db.countShowRateDay3 = c.day3;
    RateStep step = ScheduleRatePrompt(db, c.stage, c.loginDay, c.stars, c.win);
    EXPECT_EQ(step.prompt, c.prompt);
    EXPECT_EQ(step.stage, c.stageAfter);
  }
}

class RatePrompts : public EndTest {
 protected:
  // Not owned: the world's services take over the object, and this pointer stays for reading the
  // recorded links.
  rd::RecordedSystemServices* system = nullptr;
  RatePrompts() {
    auto recorded = std::make_unique<rd::RecordedSystemServices>();
    system = recorded.get();
    rd::Services::Of(world).SetSystem(std::move(recorded));
    // One short of the gift, so the first match a test wins is the fourth.
    Manager::database->countShowRate = 3;
    manager->gameMode = GameMode::QuickPlay;
    Open();
  }
  void WinMatch() {
    manager->ResetStory();
    EndRound(true, 1, 0);
    EndRound(true, 1, 0);
    // Just past the 3.5 s at which the end popup opens.
    Run(3.6f);
  }
};

TEST_F(RatePrompts, TheFourthWinGivesAWeaponThenAsksForStarsAndFiveOpenTheStore) {
  WinMatch();
  ASSERT_TRUE(Shown("PopRateGift"));
  // The stored value is the stage reached, 1 once the gift has been shown.
  EXPECT_EQ(prefs().GetInt(GameParameter::FirstShowRate, -1), 1);
  EXPECT_EQ(StoredProfile().value("countShowRate", -1), 4) << "the count reaches the store with the save";
  Run(0.3f);
  Press("PopRateGift/Panel/ButtonClose");
  // The weapon is checked after the close, both in memory and in the saved profile.
  EXPECT_TRUE(Manager::database->weapons[14].isUnlock);
  EXPECT_TRUE(StoredProfile()["weapons"][14].value("isUnlock", false));
  ASSERT_TRUE(Shown("PopRate/Panel/Rate"));
  Run(0.3f);
  Press("PopRate/Panel/Rate/Star5");
  EXPECT_EQ(prefs().GetInt(GameParameter::KeyStar, 0), 5);
  ASSERT_EQ(system->links().size(), 1u);
  EXPECT_EQ(system->links()[0], "market://details?id=com.ragduel.game");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(hud->rate._Star[i].live()->sprite, hud->rate.starOn);
  Run(2.1f);
  EXPECT_TRUE(Shown("PopRate/Panel/RateSuccess"));
  // Brings the time since the star was pressed to 3.5 s.
  Run(1.4f);
  EXPECT_FALSE(Shown("PopRate")) << "closes itself after the thanks";
}

TEST_F(RatePrompts, FewerStarsLightOnlyThoseAndStayOffTheStore) {
  hud->ShowPopupRate();
  Run(0.3f);
  Press("PopRate/Panel/Rate/Star3");
  EXPECT_TRUE(system->links().empty());
  const bool lit[] = {true, true, true, false, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(hud->rate._Star[i].live()->sprite == hud->rate.starOn, lit[i]) << i;
  Press("PopRate/Panel/ButtonClose");
  // As long as the popup takes to thank and close by itself, so a late step that reopened it would
  // be noticed.
  Run(3.5f);
  EXPECT_FALSE(Shown("PopRate"));
}

}  // namespace
}  // namespace game::testing
