/*
 * Checks what the game reports about itself, at two ends. Most tests install a sink that keeps
 * events in memory, call the logging functions and compare the names, parameters and stored match
 * counts. One test has InstallAds put a file log in the sink's place and reads the written lines
 * back. The reports draw on the manager, the match configuration and the survival run, which the
 * fixture binds to the world before a test begins.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ads_fixture.h"
#include "game/ads/ads_install.h"
#include "game/ads/json_lines_analytics_sink.h"
#include "game/ads/orvane_constant.h"
#include "game/core/boot_scene.h"
#include "game/core/survival_run.h"
#include "game/online/data_tracking_store.h"
#include "tests/support/fake_match_configuration.h"

namespace game::testing {
namespace {

using Orvane::EventParams;

// Keeps events in the order they were logged, so tests can check sequence as well as content.
class RecordingSink final : public AnalyticsSink {
 public:
  void LogEvent(const std::string& name, const EventParams& params) override { events.push_back({name, params}); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    properties.emplace_back(name, value);
  }
  struct Event {
    std::string name;
    EventParams params;
  };
  std::vector<Event> events;
  std::vector<std::pair<std::string, std::string>> properties;
};

class Analytics : public AdsTest {
 protected:
  // The sink goes in before the manager starts, so anything reported during the start is recorded
  // too; tests that count events from zero therefore also rely on the start logging none.
  Analytics() {
    AnalyticsSink::Install(sink);
    manager = StartManager();
    // The number 3 appears in the reports as "w3" and is counted at index 2 of the weapon list.
    match.weaponNumber = 3;
    match.aiLevel = 4;
    match.Bind(world);
    world.context().Bind<SurvivalRun>(survival, *world.CreateObject("MapSurvivalManager"));
  }

  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  Manager* manager = nullptr;
  FakeMatchConfiguration match;
  // The survival run as the report reads it.
  struct Survival final : SurvivalRun {
    void ResetRound() override {}
    // The finish report of a survival match takes its round from here, which is why maxRound is
    // expected to be 6 in that mode and 0 in the others.
    int CurrentRound() const override { return 6; }
  } survival;
};

// Parameters are compared as a sequence, so their order matters as much as their values. Amounts
// arrive as text: 450 becomes "450".
TEST_F(Analytics, ScreenEventsCarryTheirParametersInOrder) {
  Orvane::Constant::LogUIInteraction("game_play", "click", "ButtonPause");
  Orvane::Constant::LogCoinFlow("x2_reward", "in", 450);
  Orvane::Constant::LogGemFlow("unlock_wing", "out", 20);
  Orvane::Constant::LogEvent("slotmachine_coin");
  ASSERT_EQ(sink->events.size(), 4u);
  EXPECT_EQ(sink->events[0].params,
            (EventParams{{"action_name", "game_play"}, {"value", "click"}, {"status_location", "ButtonPause"}}));
  EXPECT_EQ(sink->events[1].params, (EventParams{{"action_name", "x2_reward"}, {"action_type", "in"}, {"value", "450"}}));
  EXPECT_EQ(sink->events[2].params, (EventParams{{"action_name", "unlock_wing"}, {"action_type", "out"}, {"value", "20"}}));
  EXPECT_EQ(sink->events[3].name, "slotmachine_coin");
  EXPECT_TRUE(sink->events[3].params.empty());
}

std::string Param(const EventParams& params, const std::string& key) {
  for (const auto& [k, v] : params)
    if (k == key) return v;
  return "<none>";
}

// The finish report of each mode: its words, its difficulty, and which count it adds to.
TEST_F(Analytics, TheFinishReportRecordsTheMatchByMode) {
  struct Case {
    GameMode mode;
    const char* word;
    const char* difficulty;
    int total, totalSurvival;
  };
  const Case cases[] = {
      {GameMode::QuickPlay, "quick_play", "4", 1, 0},
      {GameMode::Survival, "survival", "", 0, 1},
      {GameMode::Story, "story_mode", "12", 0, 0},  // level 2 of world 1, ten per world
      {GameMode::TwoPlayer, "two_player", "", 0, 0},
  };
  // Both indexes feed the story difficulty: 1 * 10 + 2 = 12. They stay set for the other modes,
  // which must ignore them.
  manager->indexMapSelected = 1;
  manager->indexLevelSelected = 2;
  manager->idMap = 17;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The counts are read again for each mode; with the stored key deleted at the end of the loop,
    // each mode starts from zero and the expected numbers do not add up across cases.
    DataTrackingStore::ReadDataTracking(prefs(), manager->setting);
    sink->events.clear();
    manager->gameMode = c.mode;
    Orvane::Constant::LogLevelStatusFinishMode(675, true);
    ASSERT_EQ(sink->events.size(), 1u);
    const EventParams& p = sink->events[0].params;
    EXPECT_EQ(Param(p, "action_name"), "finish_level");
    EXPECT_EQ(Param(p, "status_mode"), c.word);
    EXPECT_EQ(Param(p, "value"), "675");
    EXPECT_EQ(Param(p, "weapon"), "w3");
    EXPECT_EQ(Param(p, "character"), "char_b");
    EXPECT_EQ(Param(p, "status"), "win");
    EXPECT_EQ(Param(p, "difficulty"), c.difficulty);
    EXPECT_EQ(Param(p, "map"), "17");
    const DataTracking& t = DataTrackingStore::dataTracking();
    EXPECT_EQ(t.total, c.total);
    // Every case is a win, so the wins equal the total. A survival win raises neither of them,
    // only totalSurvival.
    EXPECT_EQ(t.totalWin, c.total);
    EXPECT_EQ(t.totalSurvival, c.totalSurvival);
    EXPECT_EQ(t.maxRound, c.totalSurvival ? 6 : 0);
    // Only quick play and survival count towards characters and weapons. For story and two player
    // this is 0, so the lists must stay all zero.
    int counted = c.total + c.totalSurvival;
    EXPECT_EQ(t.characters, (std::vector<int>{0, counted, 0}));
    // Weapon 3 sits at index 2, and the other slots must stay untouched.
    EXPECT_EQ(t.weapon, (std::vector<int>{0, 0, counted, 0}));
    prefs().DeleteKey(Manager::jsonTracking);
  }
}

TEST_F(Analytics, ARandomWeaponIsReportedByNameAndCountedAsTheFirst) {
  // Zero stands for a random weapon. It has no slot of its own, so the count goes to index 0,
  // where subtracting one as for weapon 3 would give -1.
  match.weaponNumber = 0;
  manager->gameMode = GameMode::QuickPlay;
  DataTrackingStore::ReadDataTracking(prefs(), manager->setting);
  Orvane::Constant::LogLevelStatusFinishMode(0, false);
  EXPECT_EQ(Param(sink->events.back().params, "weapon"), "Random Weapon");
  EXPECT_EQ(Param(sink->events.back().params, "status"), "lose");
  EXPECT_EQ(DataTrackingStore::dataTracking().weapon[0], 1);
  EXPECT_EQ(DataTrackingStore::dataTracking().totalWin, 0);
}

TEST_F(Analytics, EnteringAStoryLevelLogsTheLevelFirst) {
  manager->gameMode = GameMode::Story;
  manager->indexLevelSelected = 4;
  Orvane::Constant::LogLevelStatusEnterMode();
  ASSERT_EQ(sink->events.size(), 2u);
  // The level event counts from one, so index 4 is logged as "5", while the enter event that
  // follows carries the raw index "4".
  EXPECT_EQ(sink->events[0].params, (EventParams{{"level", "5"}}));
  EXPECT_EQ(Param(sink->events[1].params, "action_name"), "enter_level");
  EXPECT_EQ(Param(sink->events[1].params, "value"), "4");
  manager->gameMode = GameMode::QuickPlay;
  Orvane::Constant::LogLevelStatusEnterMode();
  // Two events came from the story level, and quick play adds just its enter event.
  EXPECT_EQ(sink->events.size(), 3u) << "other modes log no level";
}

TEST_F(Analytics, TheDesktopLogHoldsOneJsonObjectPerLine) {
  // The process id in the name keeps parallel runs from writing to the same log.
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("ragduel_analytics_" + std::to_string(::getpid()) + ".jsonl");
  AdsInstallOptions options;
  options.desktopBridge = false;
  options.analyticsLog = path.string();
  std::string error;
  // From here on events go to the file and no longer to the fixture's recording sink.
  ASSERT_TRUE(InstallAds(world, options, &error)) << error;
  Orvane::Constant::LogCoinFlow("end_game", "in", 675);
  Manager::database->SetGem(9);  // the profile reports its user properties through the front
  Orvane::Constant::LogUIInteraction("menu", "click", "say \"hi\"");
  ClearBootObjects();
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Exactly three lines: the two events and, between them, the property set by the gem change, in
  // the order of the calls.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"event":"coin_flow","params":{"action_name":"end_game","action_type":"in","value":"675"}})");
  EXPECT_EQ(lines[1], R"({"user_property":"current_gem","value":"9"})");
  // In a raw string the backslashes are literal, so this expects the quotes to be escaped in the
  // file as JSON requires; unescaped, they would end the value early.
  EXPECT_EQ(lines[2], R"({"event":"ui_interaction","params":{"action_name":"menu","value":"click","status_location":"say \"hi\""}})");
  std::filesystem::remove(path);
}

TEST_F(Analytics, AnUnwritableLogIsRefused) {
  AdsInstallOptions options;
  options.analyticsLog = "/nonexistent-dir/analytics.jsonl";
  std::string error;
  EXPECT_FALSE(InstallAds(world, options, &error));
  // The message must name the path, so that whoever started the game can see which file could not
  // be opened.
  EXPECT_NE(error.find("/nonexistent-dir/analytics.jsonl"), std::string::npos);
}

TEST_F(Analytics, TheInstallCheckAsksTheBridge) {
  bridge->installedPackage = "com.example.social";
  EXPECT_TRUE(Orvane::Constant::CheckInstallPackage("com.example.social"));
  EXPECT_FALSE(Orvane::Constant::CheckInstallPackage("com.example.other"));
  // With no bridge installed the answer is false rather than a crash, even for the package that
  // was found a moment ago.
  AdBridge::Install(nullptr);
  EXPECT_FALSE(Orvane::Constant::CheckInstallPackage("com.example.social"));
}

}  // namespace
}  // namespace game::testing
