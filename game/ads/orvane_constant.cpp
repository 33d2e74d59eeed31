/*
 * Builds the game's analytics events from the manager, the match configuration and the survival
 * run, and passes them to the installed sink. Every event ends in the two-argument LogEvent, which
 * drops it when there is no sink. Reports that describe a match do nothing without a manager,
 * while a missing configuration, run or database is replaced by 0 or empty text. Finishing a match
 * also records it for the ranking, whether or not a sink is installed.
 */
#include "game/ads/orvane_constant.h"

#include "engine/core/world.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/analytics_sink.h"
#include "game/core/manager.h"
#include "game/core/match_configuration.h"
#include "game/core/survival_run.h"
#include "game/online/data_tracking_store.h"

namespace Orvane {

namespace {

using game::MatchConfiguration;
using game::SurvivalRun;
using game::GameMode;
using game::Manager;

const char* ModeWord(GameMode mode) {
  switch (mode) {
    case GameMode::Story: return Constant::STORY_MODE;
    case GameMode::Survival: return Constant::SURVIVAL;
    case GameMode::QuickPlay: return Constant::QUICK_PLAY;
    case GameMode::TwoPlayer: return Constant::TWO_PLAYER;
  }
  // Reached only by a value outside the enumerators.
  return "";
}

// Numbers the story levels from 0 across all maps: with 10 enemies per map, level index 3 on map
// index 2 is 3 + 2 * 10 = 23.
int StoryIndex(const Manager& m) { return m.indexLevelSelected + m.indexMapSelected * m.setting.totalEnemyStory; }

// Without a match configuration (a world without the duel) the profile's weapon choice stands in.
int MatchWeaponNumber(const Manager& m) {
  if (const MatchConfiguration* config = m.world().context().Get<MatchConfiguration>()) return config->MatchWeaponNumber();
  return Manager::database ? Manager::database->idWeaponGameplay : 0;
}

// Weapon numbers start at 1 and 0 stands for random, so 3 reads names[2]. A number outside the
// list gives empty text.
std::string WeaponName(const Manager& m, int weaponNumber) {
  if (weaponNumber == 0) return Constant::RANDOM_WEAPON;
  const auto& names = m.setting.listIdWeapon;
  return weaponNumber > 0 && weaponNumber <= static_cast<int>(names.size()) ? names[weaponNumber - 1] : std::string();
}

std::string Character() { return Manager::database ? Manager::database->idCharacter : std::string(); }

// 0 when no survival run is in the world's context.
int SurvivalRound(const Manager& m) {
  const SurvivalRun* run = m.world().context().Get<SurvivalRun>();
  return run ? run->CurrentRound() : 0;
}

int MatchAiLevel(const Manager& m) {
  const MatchConfiguration* config = m.world().context().Get<MatchConfiguration>();
  return config ? config->MatchAiLevel() : 0;
}

// Counts the finished match for the ranking and gives back the report's "difficulty".
std::string RecordMatch(const Manager& m, int weaponNumber, bool status) {
  // The store is given an index from 0, so weapon 3 goes in as 2; a random choice, 0, goes in as 0
  // too.
  int weaponIndex = weaponNumber > 0 ? weaponNumber - 1 : 0;
  // Survival and quick play alone are saved, and `status` matters only to quick play. The
  // difficulty is the AI level in quick play, the story index in story mode and empty in the other
  // modes.
  switch (m.gameMode) {
    case GameMode::Survival:
      game::DataTrackingStore::SaveDataTrackingSurvival(Character(), weaponIndex,
                                                        SurvivalRound(m));
      return "";
    case GameMode::QuickPlay:
      game::DataTrackingStore::SaveDataTrackingOnline(Character(), weaponIndex, status);
      return std::to_string(MatchAiLevel(m));
    case GameMode::Story: return std::to_string(StoryIndex(m));
    case GameMode::TwoPlayer: return "";
  }
  return "";
}

}  // namespace

void Constant::LogUIInteraction(const std::string& action_name, const std::string& value,
                                const std::string& status_location) {
  LogEvent("ui_interaction", {{"action_name", action_name}, {"value", value}, {"status_location", status_location}});
}

// The amount is sent as decimal text; the direction is carried by action_type.
void Constant::LogCoinFlow(const std::string& action_name, const std::string& action_type, int value_coin) {
  LogEvent("coin_flow", {{"action_name", action_name}, {"action_type", action_type}, {"value", std::to_string(value_coin)}});
}

void Constant::LogGemFlow(const std::string& action_name, const std::string& action_type, int value_gem) {
  LogEvent("gem_flow", {{"action_name", action_name}, {"action_type", action_type}, {"value", std::to_string(value_gem)}});
}

void Constant::LogStoryMode() {
  Manager* m = Manager::Existing();
  if (!m) return;
  // Counted from 1 here, while level_status sends the same index from 0: the first level is "1" in
  // this event and "0" in that one.
  LogEvent("story_mode", {{"level", std::to_string(StoryIndex(*m) + 1)}});
}

void Constant::LogLevelStatusEnterMode() {
  Manager* m = Manager::Existing();
  if (!m) return;
  // A story match sends two events, story_mode first.
  if (m->gameMode == GameMode::Story) LogStoryMode();
  LogEvent("level_status", {{"action_name", "enter_level"},
                            {"status_mode", ModeWord(m->gameMode)},
                            {"value", std::to_string(StoryIndex(*m))},
                            {"weapon", WeaponName(*m, MatchWeaponNumber(*m))},
                            {"character", Character()},
                            {"map", std::to_string(m->idMap)}});
}

void Constant::LogLevelStatusFinishMode(int value, bool status) {
  Manager* m = Manager::Existing();
  if (!m) return;
  int weaponNumber = MatchWeaponNumber(*m);
  // RecordMatch saves as well as returning the difficulty, so it must run once per finished match;
  // a second call would save the match again. The weapon number is read once beforehand, so the
  // ranking and the event agree.
  std::string difficulty = RecordMatch(*m, weaponNumber, status);
  LogEvent("level_status", {{"action_name", "finish_level"},
                            {"status_mode", ModeWord(m->gameMode)},
                            {"value", std::to_string(value)},
                            {"weapon", WeaponName(*m, weaponNumber)},
                            {"character", Character()},
                            {"status", status ? "win" : "lose"},
                            {"difficulty", difficulty},
                            {"map", std::to_string(m->idMap)}});
}

void Constant::SendUserProperty(const std::string& name, const std::string& value) {
  if (game::AnalyticsSink* sink = game::AnalyticsSink::Installed()) sink->SetUserProperty(name, value);
}

// The empty list selects the overload below, which keeps the sink test in one place.
void Constant::LogEvent(const std::string& name) { LogEvent(name, {}); }

void Constant::LogEvent(const std::string& name, const EventParams& params) {
  if (game::AnalyticsSink* sink = game::AnalyticsSink::Installed()) sink->LogEvent(name, params);
}

bool Constant::CheckInstallPackage(const std::string& packageName) {
  game::AdBridge* bridge = game::AdBridge::Installed();
  // False also when no bridge is installed, so the answer doesn't prove that the app is absent.
  return bridge && bridge->isPackageInstalled(packageName);
}

}  // namespace Orvane
