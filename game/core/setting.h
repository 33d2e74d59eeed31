#pragma once
// The designer's catalogue and the defaults of a new profile (assets/catalogue/catalogue.json).
#include <optional>
#include <string>
#include <vector>

namespace game {

// The fight knows exactly this many weapons (numbers 1 to 40) and wings (1 to 4).
inline constexpr int kWeaponCount = 40;
inline constexpr int kWingCount = 4;

struct Setting {
  std::string idCharacterDefault;
  int idWeaponDefault = 0;
  int idWeaponGameplayDefault = 0;
  int coinDefault = 0;
  int gemDefault = 0;
  int totalWeapon = 0;
  int totalFirstUnlockWeapon = 0;
  int totalEnemyStory = 0;
  int totalWorldMapStory = 0;
  std::vector<std::string> listIdCharacter;
  std::vector<std::string> listIdWeapon;
  std::vector<std::string> listIdWing;
};

// Reads and checks a catalogue text. On failure returns null and sets `error` to every problem
// found, one per line.
std::optional<Setting> ParseSetting(const std::string& text, std::string* error);
// The problems of a catalogue, one per line; empty when it is sound.
std::string ValidateSetting(const Setting& setting);

}  // namespace game
