/*
 * Checks how a profile is turned into JSON text and back. Saving is strict, with a fixed key order
 * and compact form, while loading is lenient: missing, oversized or wrongly typed values become
 * usable ones, and only text that is not one JSON object is refused. The character map is not
 * stored itself; it is rebuilt from the tempDictionary pairs, and both then refer to the same
 * items.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/database_json.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

// A profile as this program stores it: every key, in order, compact.
const std::string kGolden =
    R"({"_coin":1234,"_gem":56,"idCharacter":"char_b","idCharacter2":"char_c","idWeapon":2,)"
    R"("idWeaponGameplay":3,"idWeapon2":0,"idWeaponGameplay2":0,"isFirstTut":true,"isFirstLogin7Day":true,)"
    R"("countPlayNoAds":9,"countShowRate":1,"countShowRateDay2":2,"countShowRateDay3":3,"idWing1":1,)"
    R"("idWing2":2,"isLikePageFB":false,"progressStory":0,"control":0,)"
    R"("weapons":[{"id":"","countVideo":0,"isUnlock":true},{"id":"","countVideo":0,"isUnlock":true},)"
    R"({"id":"","countVideo":2,"isUnlock":false},{"id":"","countVideo":0,"isUnlock":false}],)"
    R"("tempDictionary":[{"key":"char_a","value":{"id":"char_a","countVideo":1,"isUnlock":false}},)"
    R"({"key":"char_b","value":{"id":"char_b","countVideo":0,"isUnlock":true}},)"
    R"({"key":"char_c","value":{"id":"char_c","countVideo":0,"isUnlock":true}}],)"
    R"("wings":[{"id":"","countVideo":0,"isUnlock":true},{"id":"","countVideo":3,"isUnlock":false}],)"
    R"("_levelStoryy":0,"_socialID":"","_totalCoin":5000,"_spendCoin":3766,"_timePlay":3725,)"
    R"("_timePlayLevel":1800,"_adsCount":0})";

// Comparing the whole text also pins key order and spacing, so adding, renaming or moving a stored
// field fails here until the golden text is changed with it.
TEST(DatabaseJson, GoldenTextSurvivesARoundTripByteForByte) {
  auto db = DatabaseFromJson(kGolden);
  ASSERT_TRUE(db);
  EXPECT_EQ(DatabaseToJson(*db), kGolden);
  EXPECT_EQ(db->weapons[2].countVideo, 2);
  EXPECT_EQ(db->characters.Find("char_a")->countVideo, 1);
}

// Game code changes characters through the map, but the pairs are what gets saved. If loading gave
// each side its own copy, an unlock made through the map would be lost at the next save.
TEST(DatabaseJson, MapAndStoredPairsShareTheirItems) {
  auto db = DatabaseFromJson(kGolden);
  ASSERT_TRUE(db);
  db->characters.Find("char_a")->isUnlock = true;
  EXPECT_TRUE(db->tempDictionary[0].value->isUnlock);
  db->tempDictionary[2].value->countVideo = 4;
  EXPECT_EQ(db->characters.Find("char_c")->countVideo, 4);
}

// Lets profiles with fewer or other keys load. An unknown key is dropped for good, since the next
// save writes only the known ones.
TEST(DatabaseJson, MissingKeysTakeTheZeroValueAndUnknownKeysAreIgnored) {
  auto db = DatabaseFromJson(R"({"_gem":3,"somethingNew":{"deep":[1,2]},"weapons":[{"isUnlock":true}]})");
  ASSERT_TRUE(db);
  EXPECT_EQ(db->_gem, 3);
  EXPECT_EQ(db->_coin, 0);
  EXPECT_EQ(db->idCharacter, "");
  EXPECT_FALSE(db->isFirstTut);
  ASSERT_EQ(db->weapons.size(), 1u);
  EXPECT_TRUE(db->weapons[0].isUnlock);
  EXPECT_EQ(db->weapons[0].id, "");
  EXPECT_TRUE(db->characters.empty());
  EXPECT_EQ(DatabaseToJson(*db).find("somethingNew"), std::string::npos);
}

struct NumberCase {
  const char* name;
  // Raw JSON spliced in after the key, so a text value has to bring its own quotes.
  const char* stored;
  int expected;
};

class StoredCoins : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StoredCoins, AreHeldToThirtyTwoBits) {
  auto db = DatabaseFromJson(std::string(R"({"_coin":)") + GetParam().stored + "}");
  ASSERT_TRUE(db);
  EXPECT_EQ(db->_coin, GetParam().expected);
}

// Numbers out of range stop at the nearest limit and do not wrap: 2147483648 becomes 2147483647.
// Fractions lose their decimals, and other types give 0, even text that looks like a number. The
// smallest int is written as a subtraction because the literal 2147483648 does not fit an int
// before the minus is applied.
INSTANTIATE_TEST_SUITE_P(Cases, StoredCoins,
                         ::testing::Values(NumberCase{"Largest", "2147483647", 2147483647},
                                           NumberCase{"OnePastTheLargest", "2147483648", 2147483647},
                                           NumberCase{"OneBelowTheSmallest", "-2147483649", -2147483647 - 1},
                                           NumberCase{"Huge", "99999999999999999999", 2147483647},
                                           NumberCase{"Fraction", "12.9", 12}, NumberCase{"Text", "\"12\"", 0},
                                           NumberCase{"Boolean", "true", 0}, NumberCase{"Null", "null", 0}),
                         rd::test_support::CaseName());

// The lists differ in how they treat a bad element: the 5 among the character pairs is dropped,
// while the 3 among the wings still becomes one locked wing.
TEST(DatabaseJson, ValuesOfTheWrongShapeReadAsZero) {
  auto db = DatabaseFromJson(
      R"({"isFirstTut":1,"idCharacter":7,"weapons":{"a":1},"tempDictionary":[5,{"key":"char_x"}],"wings":[3]})");
  ASSERT_TRUE(db);
  EXPECT_FALSE(db->isFirstTut);
  EXPECT_EQ(db->idCharacter, "");
  EXPECT_TRUE(db->weapons.empty());
  ASSERT_EQ(db->tempDictionary.size(), 1u) << "a pair that is not an object is dropped";
  EXPECT_EQ(db->characters.Find("char_x")->id, "char_x") << "a pair without a value gets a locked item";
  ASSERT_EQ(db->wings.size(), 1u);
  EXPECT_FALSE(db->wings[0].isUnlock);
}

// The later, locked duplicate must vanish from both the list and the map, so that the two keep the
// same items.
TEST(DatabaseJson, RepeatedCharacterKeepsItsFirstEntry) {
  auto db = DatabaseFromJson(
      R"({"tempDictionary":[{"key":"char_a","value":{"id":"char_a","isUnlock":true}},)"
      R"({"key":"char_a","value":{"id":"char_a","isUnlock":false}}]})");
  ASSERT_TRUE(db);
  ASSERT_EQ(db->tempDictionary.size(), 1u);
  EXPECT_TRUE(db->characters.Find("char_a")->isUnlock);
}

// Covers broken syntax, valid JSON of another kind, and a complete object followed by a stray
// brace.
TEST(DatabaseJson, TextThatIsNotAnObjectIsRefused) {
  for (const char* text : {"", "{", "[]", "\"vorkel\"", "{\"_coin\":1}}", "null"})
    EXPECT_FALSE(DatabaseFromJson(text)) << text;
}

// The byte 0xff never occurs in valid UTF-8. The test asks only that the saved text can be loaded
// again, not what becomes of the byte.
TEST(DatabaseJson, BadUtf8InAStringDoesNotStopTheSave) {
  Database db;
  db.idCharacter = "char_\xff";
  std::string text = DatabaseToJson(db);
  EXPECT_TRUE(DatabaseFromJson(text)) << text;
}

}  // namespace
}  // namespace game
