/*
 * Checks which arena tables load and which are refused, and how an arena code becomes an arena or
 * a request for a draw. Documents built from bare lists of numbers are loaded over a good two-row
 * table, so that a refused load can be seen to leave the earlier one in place.
 */
#include <gtest/gtest.h>

#include "game/arenas/arena_table.h"

namespace game {
namespace {

// Numbers go in as given, unsorted and with repeats, since the cases rely on both.
nlohmann::json RowsNumbered(std::initializer_list<int> numbers) {
  nlohmann::json rows = nlohmann::json::array();
  for (int n : numbers) rows.push_back({{"number", n}, {"template", "Map" + std::to_string(n)}});
  return rows;
}

// The rows alone decide how far the arenas go; what they may not do is leave a hole, claim the
// random request's number or list a number twice. A refused table keeps the one loaded before.
TEST(ArenaTableTest, RowsDecideTheRangeAndRefuseHolesDuplicatesAndTheRandomNumber) {
  struct Case {
    const char* what;
    nlohmann::json doc;
    const char* error;  // null: loads
    // Read only for documents that load; after a refusal the starting table's 0 is expected
    // instead.
    int highest;
  } cases[] = {
      {"a row past the old end", {{"rows", RowsNumbered({-1, 0, 1, 2})}, {"stripColorUpTo", 2}}, nullptr, 2},
      {"rows in any order", {{"rows", RowsNumbered({2, -1, 1, 0})}, {"stripColorUpTo", 0}}, nullptr, 2},
      {"a hole", {{"rows", RowsNumbered({-1, 0, 2})}, {"stripColorUpTo", 0}}, "arenas/table.json: /rows: arena 1 is missing", 0},
      {"a mistyped number is one run missing", {{"rows", RowsNumbered({-1, 0, 1, 400})}, {"stripColorUpTo", 0}}, "arenas/table.json: /rows: arenas 2..399 are missing", 0},
      {"the largest number", {{"rows", RowsNumbered({-1, 0, 2147483647})}, {"stripColorUpTo", 0}}, "arenas 1..2147483646 are missing", 0},
      {"only the random number between", {{"rows", RowsNumbered({-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22})}}, nullptr, 22},
      {"no survival arena", {{"rows", RowsNumbered({0, 1})}, {"stripColorUpTo", 0}}, "arena -1 is missing", 0},
      {"the random number as a row", {{"rows", RowsNumbered({-1, 0, 21})}, {"stripColorUpTo", 0}}, "arenas/table.json: /rows/2/number: 21 is the random request", 0},
      {"a number twice", {{"rows", RowsNumbered({-1, 0, 1, 1})}, {"stripColorUpTo", 0}}, "arenas/table.json: /rows/3/number: arena 1 is listed twice", 0},
      {"strip colours past the last arena", {{"rows", RowsNumbered({-1, 0, 1})}, {"stripColorUpTo", 5}}, "/stripColorUpTo: 5 is above the highest arena 1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArenaTable table;
    // Each case starts from a new table holding arenas -1 and 0, so its highest is 0 before the
    // case's document comes in.
    ASSERT_TRUE(table.Load({{"rows", RowsNumbered({-1, 0})}, {"stripColorUpTo", 0}}, nullptr));
    std::vector<std::string> errors;
    bool loaded = table.Load(c.doc, &errors);
    if (!c.error) {
      EXPECT_TRUE(loaded) << (errors.empty() ? "" : errors.front());
      EXPECT_EQ(table.highest(), c.highest);
      continue;
    }
    EXPECT_FALSE(loaded);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    // A gap is one problem however wide: rows -1, 0, 1, 400 give one line for 2..399, not 398
    // lines.
    EXPECT_EQ(errors.size(), 1u) << "one problem, one line";
    EXPECT_EQ(table.highest(), 0) << "the refused table replaced the loaded one";
  }
}

TEST(ArenaTableTest, OnlyTheRandomCodeAsksForADraw) {
  EXPECT_EQ(ArenaFromCode(kRandomArenaCode), std::nullopt);
  // 40 comes back unchanged like the rest, and 0 is an arena, not a missing choice.
  for (int code : {kSurvivalArena, 0, 20, 22, 40}) EXPECT_EQ(ArenaFromCode(code), code);
}

}  // namespace
}  // namespace game
