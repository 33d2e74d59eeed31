/*
 * Brings the player's profile into memory, counts play time into it and stores it. Start runs
 * ReadData first, which ends in either UseLoadedProfile or StartNewProfile, so `database` is set
 * before the start-up hooks run. From then on BookPlayTime changes only the profile in memory, and
 * SaveData writes it out on pause and quit. The pause and quit callbacks share the time stamps,
 * the pending fractions and the background flag, which together keep time from being booked twice.
 */
#include "game/core/manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/database_json.h"
#include "game/core/game_parameter.h"
#include "game/core/profile_rules.h"
#include "game/core/scene_names.h"

namespace game {

namespace {
constexpr const char* kFirstTimeKey = "FirstTime";
}  // namespace

void Manager::Awake() { world().DontDestroyOnLoad(&gameObject()); }

void Manager::Start() {
  ReadData();
  if (hooks.readDataTracking) hooks.readDataTracking();
  if (hooks.readDataStory) hooks.readDataStory();
  lastTimePlay = Now();
  lastTimePlayLevel = Now();
}

// Unscaled, so time spent with the game clock stopped, as under the pause popup, still counts as
// play time.
double Manager::Now() const { return world().time().unscaledTime; }

void Manager::SaveData() {
  if (!database) return;
  rd::Services::Of(world()).prefs().SetString(Constant::DATABASE, PrepareForSave(*database));
}

// The stored profile is the truth: it loads whatever "FirstTime" says, and a row that cannot be
// read is kept under another key before a new profile takes its place.
void Manager::ReadData() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  std::optional<Database> loaded;
  if (prefs.HasKey(Constant::DATABASE)) loaded = DatabaseFromJson(prefs.GetString(Constant::DATABASE));
  if (loaded) {
    if (prefs.GetInt(kFirstTimeKey) != 1) {
      rd::Log(rd::LogLevel::kWarning, "ragduel",
              "the first-start mark was missing or damaged; loading the stored profile");
      prefs.SetInt(kFirstTimeKey, 1);
    }
    return UseLoadedProfile(std::move(*loaded));
  }
  if (prefs.HasRow(Constant::DATABASE))
    KeepUnreadableProfile();
  else if (prefs.HasRow(kFirstTimeKey))
    rd::Log(rd::LogLevel::kWarning, "ragduel", "no stored profile although one was made; starting a new profile");
  StartNewProfile();
}

void Manager::UseLoadedProfile(Database loaded) {
  // Growing comes first because the selections are clamped to the list sizes: a pick among newly
  // added weapons would otherwise be pulled back.
  GrowProfile(loaded, setting);
  ClampSelections(loaded, setting);
  ClampBalances(loaded);
  database = std::make_unique<Database>(std::move(loaded));
  GameParameter::controlVersion =
      database->control == static_cast<int>(ControlVersion::OneHand) ? ControlVersion::OneHand : ControlVersion::TwoHand;
}

void Manager::StartNewProfile() {
  rd::Services::Of(world()).prefs().SetInt(kFirstTimeKey, 1);
  database = std::make_unique<Database>(NewProfile(setting));
  GameParameter::controlVersion = ControlVersion::TwoHand;
  SaveData();
}

void Manager::KeepUnreadableProfile() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  std::string key = kUnreadableProfileKey;
  // Earlier kept profiles are not overwritten: with "vorkel_unreadable" taken, the next goes to
  // "vorkel_unreadable_2", then "_3". The copy must precede StartNewProfile, whose save replaces
  // the row.
  for (int n = 2; prefs.HasRow(key); ++n) key = std::string(kUnreadableProfileKey) + "_" + std::to_string(n);
  prefs.CopyRow(Constant::DATABASE, key);
  rd::Log(rd::LogLevel::kWarning, "ragduel",
          "the stored profile is unreadable; kept under \"%s\", starting a new profile", key.c_str());
}

// Goes through the catalogue's id, since the profile may hold its characters in another order than
// the catalogue.
CharacterDB* Manager::GetCharacterByIndex(int index) const {
  if (!database || index < 0 || index >= static_cast<int>(setting.listIdCharacter.size())) return nullptr;
  return database->characters.Find(setting.listIdCharacter[index]);
}

std::vector<CharacterDB> Manager::GetListWeaponNotUnlock() const {
  std::vector<CharacterDB> locked;
  if (!database) return locked;
  for (const auto& weapon : database->weapons)
    if (!weapon.isUnlock) locked.push_back(weapon);
  return locked;
}

// Whole seconds are booked; the fraction stays pending so short sessions still add up.
void Manager::BookPlayTime() {
  if (!database) return;
  double now = Now();
  double play = now - lastTimePlay;
  // With 12.7 seconds since the stamp, 12 are booked and 0.7 stays pending; on resume the stamp is
  // set 0.7 seconds back, so the next booking includes it.
  double whole = std::floor(play);
  database->SetTimePlay(SaturatingAdd(database->TimePlay(), static_cast<long long>(whole)));
  pendingPlay_ = play - whole;
  lastTimePlay = now;
  if (world().activeScene() != kGamePlayScene) return;
  double level = now - lastTimePlayLevel;
  double wholeLevel = std::floor(level);
  database->SetTimePlayLevel(SaturatingAdd(database->TimePlayLevel(), static_cast<long long>(wholeLevel)));
  pendingPlayLevel_ = level - wholeLevel;
  lastTimePlayLevel = now;
}

void Manager::OnApplicationPause(bool paused) {
  if (paused == inBackground_) return;  // a second "paused" would count background time
  inBackground_ = paused;
  if (paused) {
    BookPlayTime();
    SaveData();
    return;
  }
  // Background time is not play time: restart the stamps, keeping the fractions not yet booked.
  lastTimePlay = Now() - pendingPlay_;
  if (world().activeScene() == kGamePlayScene) lastTimePlayLevel = Now() - pendingPlayLevel_;
}

void Manager::OnApplicationQuit() {
  // When quitting from the background, the pause has already booked the time; booking again would
  // add the background time.
  if (!inBackground_) BookPlayTime();
  SaveData();
}

}  // namespace game
