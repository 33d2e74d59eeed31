/*
 * Checks the rules that create, repair and save a player's profile against a small catalogue of
 * three characters, four weapons and two wings. NewProfile builds a fresh one, GrowProfile adds
 * what a stored one lacks, ClampSelections pulls stored choices back into range, and
 * PrepareForSave turns the result into text. Characters live both in a map and in an ordered list
 * of pairs, and several tests check that the two share the same objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "game/core/database_json.h"
#include "game/core/profile_rules.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

using testing::SmallSetting;

std::vector<bool> Unlocks(const std::vector<CharacterDB>& items) {
  std::vector<bool> out;
  for (const auto& i : items) out.push_back(i.isUnlock);
  return out;
}

// Keeps the order of the pairs, which the tests compare along with the keys.
std::vector<std::string> PairKeys(const Database& db) {
  std::vector<std::string> out;
  for (const auto& p : db.tempDictionary) out.push_back(p.key);
  return out;
}

TEST(NewProfile, OwnsOnlyTheDefaultCharacterAndTheFirstWeapons) {
  Database db = NewProfile(SmallSetting());
  EXPECT_EQ(db.idCharacter, "char_b");
  EXPECT_EQ(db.idCharacter2, "");
  EXPECT_EQ(db.idWeapon, 1);
  // The gameplay number is the weapon index plus one, so index 1 goes with number 2.
  EXPECT_EQ(db.idWeaponGameplay, 2);
  EXPECT_EQ(db.Coin(), 100);
  EXPECT_EQ(db.TotalCoin(), 100);
  EXPECT_EQ(db.Gem(), 7);
  EXPECT_EQ(db.control, static_cast<int>(ControlVersion::TwoHand));
  EXPECT_EQ(PairKeys(db), (std::vector<std::string>{"char_a", "char_b", "char_c"}));
  EXPECT_FALSE(db.characters.Find("char_a")->isUnlock);
  EXPECT_TRUE(db.characters.Find("char_b")->isUnlock);
  EXPECT_FALSE(db.characters.Find("char_c")->isUnlock);
  // Index 1, the selected weapon, is among the two unlocked ones, so a new player starts with a
  // weapon they own.
  EXPECT_EQ(Unlocks(db.weapons), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Unlocks(db.wings), (std::vector<bool>{false, false}));
  EXPECT_FALSE(db.isFirstTut);
  EXPECT_EQ(db.idWing1, 0);
}

// The stored text is a fragment without its outer braces. An empty one becomes an object with no
// keys, so everything has to be added.
struct GrowthCase {
  const char* name;
  std::string stored;                       // tempDictionary, weapons, wings of the stored text
  std::vector<std::string> keys;            // pairs after growth, in order
  std::vector<std::string> unlockedChars;   // kept unlocks
  std::vector<bool> weapons, wings;
};

class Growth : public ::testing::TestWithParam<GrowthCase> {};

// Growth only appends: existing entries keep their place and their unlock state, and each added
// entry starts locked.
TEST_P(Growth, AddsLockedEntriesAtTheEndAndKeepsEveryUnlock) {
  const GrowthCase& c = GetParam();
  auto db = DatabaseFromJson("{" + c.stored + "}");
  ASSERT_TRUE(db);
  GrowProfile(*db, SmallSetting());
  EXPECT_EQ(PairKeys(*db), c.keys);
  for (const auto& pair : db->tempDictionary) {
    bool expected = std::find(c.unlockedChars.begin(), c.unlockedChars.end(), pair.key) != c.unlockedChars.end();
    EXPECT_EQ(pair.value->isUnlock, expected) << pair.key;
    // Compares addresses, not contents. The map and the pairs must point to one object, so that an
    // unlock made through either is seen through both.
    EXPECT_EQ(db->characters.Find(pair.key), pair.value.get()) << "map and pairs share " << pair.key;
  }
  // Equal sizes rule out a map entry that has no pair, which the loop over the pairs would miss.
  EXPECT_EQ(db->characters.size(), db->tempDictionary.size());
  EXPECT_EQ(Unlocks(db->weapons), c.weapons);
  EXPECT_EQ(Unlocks(db->wings), c.wings);
}

const std::string kOneChar = R"("tempDictionary":[{"key":"char_a","value":{"id":"char_a","countVideo":0,"isUnlock":true}}])";
const std::string kOneWeapon = R"("weapons":[{"id":"","countVideo":0,"isUnlock":true}])";
const std::string kOneWing = R"("wings":[{"id":"","countVideo":0,"isUnlock":true}])";

// Characters are matched by id, weapons and wings by position. One stored weapon in a catalogue of
// four gains three locked ones behind it, while five stored weapons all stay, with the unlock at
// the last place intact.
INSTANTIATE_TEST_SUITE_P(
    Cases, Growth,
    ::testing::Values(
        GrowthCase{"EverythingNew", "", {"char_a", "char_b", "char_c"}, {}, {false, false, false, false}, {false, false}},
        GrowthCase{"SmallerCatalogue", kOneChar + "," + kOneWeapon + "," + kOneWing,
                   {"char_a", "char_b", "char_c"}, {"char_a"}, {true, false, false, false}, {true, false}},
        // Stored in another order than the catalogue: only the id that is really missing is added.
        GrowthCase{"OrderNoLongerMatches",
                   R"("tempDictionary":[{"key":"char_c","value":{"id":"char_c","isUnlock":true}},)"
                   R"({"key":"char_a","value":{"id":"char_a","isUnlock":false}}])",
                   {"char_c", "char_a", "char_b"}, {"char_c"}, {false, false, false, false}, {false, false}},
        // An id the catalogue no longer has stays, and a repeated one keeps its first entry.
        GrowthCase{"RetiredAndRepeatedIds",
                   R"("tempDictionary":[{"key":"char_old","value":{"id":"char_old","isUnlock":true}},)"
                   R"({"key":"char_b","value":{"id":"char_b","isUnlock":true}},)"
                   R"({"key":"char_b","value":{"id":"char_b","isUnlock":false}}])",
                   {"char_old", "char_b", "char_a", "char_c"}, {"char_old", "char_b"}, {false, false, false, false},
                   {false, false}},
        GrowthCase{"LargerThanCatalogue",
                   R"("weapons":[{"isUnlock":true},{},{},{},{"isUnlock":true}],"wings":[{},{},{"isUnlock":true}])",
                   {"char_a", "char_b", "char_c"}, {}, {true, false, false, false, true}, {false, false, true}}),
    rd::test_support::CaseName());

// The first group holds the stored selections and the want group the same ones after clamping, in
// the same order.
struct ClampCase {
  const char* name;
  int idWeapon, idWeaponGameplay, idWeapon2, idWeaponGameplay2, idWing1, idWing2;
  std::string idCharacter;
  int wantWeapon, wantGameplay, wantWeapon2, wantGameplay2, wantWing1, wantWing2;
  std::string wantCharacter;
};

class Clamp : public ::testing::TestWithParam<ClampCase> {};

// Starts from a new profile so that the lists match the catalogue and only the selections can be
// out of range.
TEST_P(Clamp, HoldsStoredSelectionsInsideTheCatalogue) {
  const ClampCase& c = GetParam();
  Database db = NewProfile(SmallSetting());  // 4 weapons, 2 wings
  db.idWeapon = c.idWeapon;
  db.idWeaponGameplay = c.idWeaponGameplay;
  db.idWeapon2 = c.idWeapon2;
  db.idWeaponGameplay2 = c.idWeaponGameplay2;
  db.idWing1 = c.idWing1;
  db.idWing2 = c.idWing2;
  db.idCharacter = c.idCharacter;
  ClampSelections(db, SmallSetting());
  EXPECT_EQ(db.idWeapon, c.wantWeapon);
  EXPECT_EQ(db.idWeaponGameplay, c.wantGameplay);
  EXPECT_EQ(db.idWeapon2, c.wantWeapon2);
  EXPECT_EQ(db.idWeaponGameplay2, c.wantGameplay2);
  EXPECT_EQ(db.idWing1, c.wantWing1);
  EXPECT_EQ(db.idWing2, c.wantWing2);
  EXPECT_EQ(db.idCharacter, c.wantCharacter);
}

// Weapon indexes run from 0 to 3 and wing choices from 0 to 2. Weapon 40 with gameplay number 41
// becomes 3 and 4. The index wins when the two disagree: 1 with 4 becomes 1 with 2. Player 2's
// gameplay number may also stay 0, as in the first row, but a positive one is set to its index
// plus one, so 0 with 3 becomes 0 with 1. An unknown character falls back to the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clamp,
    ::testing::Values(ClampCase{"InRange", 3, 4, 2, 0, 2, 1, "char_c", 3, 4, 2, 0, 2, 1, "char_c"},
                      ClampCase{"TooLarge", 40, 41, 99, 100, 3, 9, "char_a", 3, 4, 3, 4, 2, 2, "char_a"},
                      ClampCase{"Negative", -1, -7, -5, 0, -1, -2, "char_b", 0, 1, 0, 0, 0, 0, "char_b"},
                      ClampCase{"NumberDisagrees", 1, 4, 0, 3, 0, 0, "char_b", 1, 2, 0, 1, 0, 0, "char_b"},
                      ClampCase{"UnknownCharacter", 0, 1, 0, 0, 0, 0, "char_gone", 0, 1, 0, 0, 0, 0, "char_b"}),
    rd::test_support::CaseName());

TEST(PrepareForSave, CarriesTheControlSchemeAndTheLiveMap) {
  Database db = NewProfile(SmallSetting());
  db.tempDictionary.clear();  // the map is the truth; the pairs are rebuilt from it
  // Differs from the two-handed scheme a new profile starts with, so the value checked below must
  // have come from this global during the save.
  GameParameter::controlVersion = ControlVersion::OneHand;
  std::string text = PrepareForSave(db);
  // The setting is global to the process, so it is put back before the checks and cannot leak into
  // other tests.
  GameParameter::controlVersion = ControlVersion::TwoHand;
  EXPECT_EQ(db.control, 0);
  auto back = DatabaseFromJson(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(PairKeys(*back), (std::vector<std::string>{"char_a", "char_b", "char_c"}));
  // The save also rebuilds the pairs in the profile passed in, again sharing the map's objects
  // rather than copying them.
  EXPECT_EQ(db.tempDictionary[1].value.get(), db.characters.Find("char_b"));
}

}  // namespace
}  // namespace game
