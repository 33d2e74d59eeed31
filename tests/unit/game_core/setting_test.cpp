/*
 * Checks the shipped catalogue and the parser that guards it. The good text is loaded once and
 * compared with the weapon catalogue, and then damaged in one way per case to see that
 * ParseSetting refuses it and names the reason. The last tests cover text that is not JSON and an
 * install that finds no catalogue at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/character_ids.h"
#include "game/core/game_setup.h"
#include "game/core/setting.h"
#include "game/core/weapon_catalogue.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

// Reads through the world's own resource service, so the broken cases start from the same text the
// game loads.
std::string ShippedCatalogueText() {
  rd::World world;
  auto text = rd::Services::Of(world).resources().ReadText(kCataloguePath);
  EXPECT_TRUE(text.has_value());
  return text.value_or("");
}

// Ties the parsed setting to the weapon catalogue and the wing count, so that lists kept in
// different places cannot drift apart unnoticed.
TEST(Catalogue, ShippedCatalogueLoadsWithTheGamesSizes) {
  rd::World world;
  std::string error;
  auto setting = LoadCatalogue(world, &error);
  ASSERT_TRUE(setting) << error;
  EXPECT_GE(setting->listIdCharacter.size(), 20u);
  // The weapon list, count and prices are the weapon catalogue's, in weapon number order.
  const WeaponCatalogue& weapons = WeaponCatalogue::Global();
  // Stops the test on an empty catalogue, because the last elements read further down would not
  // exist.
  ASSERT_GT(weapons.count(), 0);
  EXPECT_EQ(setting->totalWeapon, weapons.count());
  EXPECT_EQ(setting->listIdWeapon, weapons.Names());
  ASSERT_EQ(setting->weaponPrices.size(), static_cast<size_t>(weapons.count()));
  // Comparing the last entry shows a shift in the order that equal sizes alone would not.
  EXPECT_EQ(setting->weaponPrices.back().gem, weapons.rows().back().prices.gem);
  EXPECT_EQ(setting->listIdWing.size(), static_cast<size_t>(kWingCount));
  EXPECT_EQ(setting->wingPrices.size(), static_cast<size_t>(kWingCount));
  for (const auto& id : setting->listIdCharacter) EXPECT_TRUE(setting->characterPrices.count(id)) << id;
  EXPECT_EQ(setting->totalEnemyStory, 10);
  EXPECT_EQ(setting->totalWorldMapStory, 3);
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  for (const auto& id : setting->listIdCharacter) EXPECT_EQ(id.rfind("char_", 0), 0u) << id;
  // The tutorial's player is tried, not owned: it must not be the one a new player starts with.
  EXPECT_NE(setting->idCharacterDefault, character_id::kRally);
}

// breakIt edits the parsed catalogue in place, and expected is a part of the message, so the rest
// of the wording may change.
struct BrokenCase {
  const char* name;
  std::function<void(nlohmann::json&)> breakIt;
  const char* expected;  // a piece of the error text
};

class BrokenCatalogue : public ::testing::TestWithParam<BrokenCase> {};

// The shipped text is valid, as the test above shows, so the one edit is what makes the parser
// refuse it.
TEST_P(BrokenCatalogue, IsRefusedWithAClearReason) {
  auto json = nlohmann::json::parse(ShippedCatalogueText());
  GetParam().breakIt(json);
  std::string error;
  EXPECT_FALSE(ParseSetting(json.dump(), WeaponCatalogue::Global(), &error));
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Returns right after the erase, which makes the loop's iterator unusable. An id that is not in
// the list leaves it unchanged.
void EraseId(nlohmann::json& j, const std::string& id) {
  auto& list = j["listIdCharacter"];
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == id) {
      list.erase(it);
      return;
    }
}

// Each edit should trip one rule without first tripping another. DefaultWeaponLocked, for
// instance, sets 10 together with 11, so the numbers agree and only the lock is wrong. The wing
// cases work around a count of 4: one extra name gives 5, and erasing index 3 leaves 3 prices.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogue,
    ::testing::Values(
        BrokenCase{"NamedCharacterMissing", [](auto& j) { EraseId(j, "char_scorpion"); }, "\"char_scorpion\" is missing"},
        BrokenCase{"DuplicateCharacter", [](auto& j) { j["listIdCharacter"].push_back("char_hulk"); }, "listed twice"},
        BrokenCase{"DefaultCharacterUnknown", [](auto& j) { j["idCharacterDefault"] = "char_nobody"; }, "not in the roster"},
        BrokenCase{"WingListLong", [](auto& j) { j["listIdWing"].push_back("extra"); }, "wing list holds 5"},
        BrokenCase{"DefaultWeaponLocked", [](auto& j) { j["idWeaponDefault"] = 10; j["idWeaponGameplayDefault"] = 11; }, "default weapon"},
        BrokenCase{"GameplayNumberMismatch", [](auto& j) { j["idWeaponGameplayDefault"] = 5; }, "idWeaponGameplayDefault"},
        BrokenCase{"MoreUnlockedThanExist", [](auto& j) { j["totalFirstUnlockWeapon"] = 41; }, "totalFirstUnlockWeapon"},
        BrokenCase{"CharacterWithoutPrices", [](auto& j) { j["characterPrices"].erase("char_ninja"); }, "\"char_ninja\" has no prices"},
        BrokenCase{"PricesForAStranger", [](auto& j) { j["characterPrices"]["char_nobody"] = {{"coin", 5}}; }, "\"char_nobody\", who is not in the roster"},
        BrokenCase{"WingPricesShort", [](auto& j) { j["wingPrices"].erase(3); }, "wingPrices holds 3 entries for 4 wings"},
        BrokenCase{"NoVideos", [](auto& j) { j["wingPrices"][0]["video"] = 0; }, "\"video\" must be a whole number of at least 1"},
        BrokenCase{"UnknownPrice", [](auto& j) { j["characterPrices"]["char_hulk"]["diamond"] = 3; }, "unknown price \"diamond\""},
        BrokenCase{"NegativeCoins", [](auto& j) { j["coinDefault"] = -1; }, "cannot be negative"},
        BrokenCase{"NoStory", [](auto& j) { j["totalEnemyStory"] = 0; }, "story"},
        BrokenCase{"KeyMissing", [](auto& j) { j.erase("gemDefault"); }, "\"gemDefault\" must be a whole number"},
        BrokenCase{"EmptyName", [](auto& j) { j["listIdWing"][1] = ""; }, "not a name"},
        BrokenCase{"NotAnObject", [](auto& j) { j = nlohmann::json::array(); }, "not a JSON object"}),
    rd::test_support::CaseName());

// The text breaks off after a key, so the failure comes from reading the JSON and still has to
// fill in the error.
TEST(Catalogue, TextThatIsNotJsonIsRefused) {
  std::string error;
  EXPECT_FALSE(ParseSetting("{\"idCharacterDefault\": ", WeaponCatalogue::Global(), &error));
  EXPECT_FALSE(error.empty());
}

TEST(Catalogue, InstallRefusesToStartWithoutACatalogue) {
  rd::World world;
  // Finds no file whatever the path, which stands for a missing catalogue without touching the
  // disk.
  struct NoFiles final : rd::Resources {
    std::optional<std::string> ReadText(const std::string&) const override { return std::nullopt; }
    std::string FullPath(const std::string& path) const override { return path; }
  };
  rd::Services::Of(world).SetResources(std::make_unique<NoFiles>());
  EXPECT_FALSE(InstallGame(world));
  // A refused install must leave no boot scene behind that could be loaded later.
  EXPECT_FALSE(world.HasScene("Splash"));
}

}  // namespace
}  // namespace game
