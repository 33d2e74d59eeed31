// Names players read: every catalogue item has its entry in every shipped language, the table's
// text wins over the catalogue's, and the catalogue's name stands in where the table has none.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/world.h"
#include "game/core/display_names.h"
#include "game/core/game_setup.h"
#include "game/strings_sound/resource_manager.h"

namespace game {
namespace {

const char* const kLanguages[] = {"", "fr", "de", "es", "pt", "ru", "vi"};

class DisplayNames : public ::testing::Test {
 protected:
  void TearDown() override { UseLanguage(""); }
  static void UseLanguage(const char* code) {
    ResourceManager::SetLanguageOverride(code);
    ResourceManager::Reload();
  }
  rd::World world;
};

// A missing entry would show the English catalogue name (or nothing) in the middle of a
// translated screen; two fighters with one name could not be told apart in the collection.
TEST_F(DisplayNames, EveryCatalogueItemIsNamedInEveryLanguageAndNoTwoFightersShareAName) {
  std::string error;
  std::optional<Setting> catalogue = LoadCatalogue(world, &error);
  ASSERT_TRUE(catalogue) << error;
  for (const char* code : kLanguages) {
    SCOPED_TRACE(std::string("language \"") + code + "\"");
    UseLanguage(code);
    std::set<std::string> fighters;
    for (const std::string& id : catalogue->listIdCharacter) {
      ASSERT_TRUE(ResourceManager::ContainsString(CharacterNameKey(id))) << id;
      std::string name = CharacterDisplayName(id, "");
      EXPECT_FALSE(name.empty()) << id;
      EXPECT_TRUE(fighters.insert(name).second) << id << " shares the name " << name;
    }
    for (int number = 1; number <= static_cast<int>(catalogue->listIdWeapon.size()); ++number)
      EXPECT_TRUE(ResourceManager::ContainsString(WeaponNameKey(number))) << "weapon " << number;
    for (int number = 1; number <= static_cast<int>(catalogue->listIdWing.size()); ++number)
      EXPECT_TRUE(ResourceManager::ContainsString(WingNameKey(number))) << "wing " << number;
  }
  // The English table and the catalogue's own names say the same, so neither drifts from the other.
  UseLanguage("");
  for (int i = 0; i < static_cast<int>(catalogue->listIdWeapon.size()); ++i)
    EXPECT_EQ(ResourceManager::GetString(WeaponNameKey(i + 1)), catalogue->listIdWeapon[i]) << "weapon " << i + 1;
  for (int n = 1; n <= static_cast<int>(catalogue->listIdWing.size()); ++n)
    EXPECT_EQ(ResourceManager::GetString(WingNameKey(n)), catalogue->listIdWing[n - 1]) << "wing " << n;
}

TEST_F(DisplayNames, TheTableWinsTheCatalogueStandsInAndOutsideTheListIsBlank) {
  Setting small;
  small.listIdWeapon = {"w1", "w2"};
  small.listIdWing = {"g1"};
  UseLanguage("de");
  struct Case {
    const char* what;
    std::string got, expected;
  } cases[] = {
      {"character in the table", CharacterDisplayName("char_knight", "Knight"), "Sir Clank"},
      {"character the table lacks", CharacterDisplayName("char_newcomer", "Newcomer"), "Newcomer"},
      {"weapon in the table", WeaponDisplayName(small, 1), "Hammer"},
      {"weapon before the list", WeaponDisplayName(small, -1), ""},
      {"weapon past the list", WeaponDisplayName(small, 2), ""},
      {"wing in the table", WingDisplayName(small, 1), "Federflügel"},
      {"no wing", WingDisplayName(small, 0), ""},
      {"wing past the list", WingDisplayName(small, 2), ""},
      {"key the table lacks", LocalizedName("weapon_name_99", "fallback"), "fallback"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  UseLanguage("ru");
  EXPECT_EQ(CharacterDisplayName("char_cowboy", "Tumbleweed"), "Перекати-поле");
  EXPECT_EQ(WeaponDisplayName(small, 0), "Меч");
}

}  // namespace
}  // namespace game
