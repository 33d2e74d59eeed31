#include "game/core/manager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/database_json.h"
#include "game/core/game_parameter.h"
#include "game/core/profile_rules.h"

namespace game {

namespace {
constexpr const char* kFirstTimeKey = "FirstTime";
constexpr const char* kGamePlayScene = "GamePlay";
}  // namespace

void Manager::Awake() { world().DontDestroyOnLoad(&gameObject()); }

void Manager::Start() {
  ReadData();
  if (hooks.readDataTracking) hooks.readDataTracking();
  if (hooks.readDataStory) hooks.readDataStory();
  lastTimePlay = Now();
  lastTimePlayLevel = Now();
}

double Manager::Now() const { return world().time().unscaledTime; }

void Manager::SaveData() {
  if (!database) return;
  rd::Services::Of(world()).prefs().SetString(Constant::DATABASE, PrepareForSave(*database));
}

void Manager::ReadData() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  if (!prefs.HasKey(kFirstTimeKey)) return StartNewProfile();
  bool stored = prefs.HasKey(Constant::DATABASE);
  std::string text = stored ? prefs.GetString(Constant::DATABASE) : std::string();
  std::optional<Database> loaded = stored ? DatabaseFromJson(text) : std::nullopt;
  if (!loaded) {
    KeepUnreadableProfile(stored ? text : std::string());
    return StartNewProfile();
  }
  GrowProfile(*loaded, setting);
  ClampSelections(*loaded, setting);
  database = std::make_unique<Database>(std::move(*loaded));
  GameParameter::controllVersion =
      database->control == static_cast<int>(ControllVersion::OneHand) ? ControllVersion::OneHand : ControllVersion::TwoHand;
}

void Manager::StartNewProfile() {
  rd::Services::Of(world()).prefs().SetInt(kFirstTimeKey, 1);
  database = std::make_unique<Database>(NewProfile(setting));
  GameParameter::controllVersion = ControllVersion::TwoHand;
  SaveData();
}

void Manager::KeepUnreadableProfile(const std::string& text) {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  if (text.empty()) {
    std::fprintf(stderr, "ragduel: no stored profile although one was made; starting a new profile\n");
    return;
  }
  std::string key = kUnreadableProfileKey;
  for (int n = 2; prefs.HasKey(key); ++n) key = std::string(kUnreadableProfileKey) + "_" + std::to_string(n);
  prefs.SetString(key, text);
  std::fprintf(stderr, "ragduel: the stored profile is unreadable; kept under \"%s\", starting a new profile\n",
               key.c_str());
}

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
  if (!inBackground_) BookPlayTime();
  SaveData();
}

}  // namespace game
