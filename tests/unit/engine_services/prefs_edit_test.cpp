/*
 * Checks the two halves of editing saved preferences: turning text into a typed value, and
 * applying an edit to a data folder's store. The parsing test is a plain table. The folder test
 * edits, is refused while the folder's lock is held, then reads the store back to see which edit
 * lasted.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/services/data_dir_lock.h"
#include "engine/services/prefs_edit.h"
#include "engine/services/sqlite_pref_store.h"
#include "engine/services/data_dir.h"
#include "tests/unit/engine_services/temp_dir.h"

namespace rd {
namespace {

TEST(ParsePrefValue, TakesOnlyValuesOfTheirType) {
  struct Case {
    const char* type;
    const char* text;
    std::optional<PrefValue> expected;
  } cases[] = {
      {"int", "-7", PrefValue(-7)},
      {"int", "2147483647", PrefValue(INT_MAX)},
      {"int", "2147483648", std::nullopt},
      {"int", "1.5", std::nullopt},
      {"int", "7x", std::nullopt},
      {"int", "", std::nullopt},
      {"float", "0.25", PrefValue(0.25f)},
      {"float", "-3", PrefValue(-3.f)},
      {"float", "nan", std::nullopt},
      {"float", "inf", std::nullopt},
      {"float", "1e39", std::nullopt},
      {"float", " 1", std::nullopt},
      {"string", "", PrefValue(std::string())},
      {"string", "two words", PrefValue(std::string("two words"))},
      {"bool", "1", std::nullopt},
  };
  for (auto& c : cases) {
    std::string error;
    auto value = ParsePrefValue(c.type, c.text, &error);
    EXPECT_EQ(value, c.expected) << c.type << " " << c.text;
    // A refusal must come with a message and a success must leave the message empty, so a caller
    // can rely on either sign.
    EXPECT_EQ(error.empty(), c.expected.has_value()) << c.type << " " << c.text;
  }
}

TEST(EditPrefsFolder, MakesTheStoreAndLeavesAHeldFolderAlone) {
  testing_support::TempDir temp;
  // Neither "new" nor "data" exists yet, so the first edit has to make both levels as well as the
  // store.
  std::string dir = temp.path() + "/new/data";
  std::string error;
  auto set = [](PrefStore& prefs) { prefs.SetInt("Coins", 5); };
  ASSERT_EQ(EditPrefsFolder(dir, set, &error), PrefsEditResult::kDone) << error;
  {
    // The lock lives only in this block, so it is released before the store is read below.
    bool inUse = false;
    auto held = DataDirLock::Acquire(dir, &inUse, &error);
    ASSERT_TRUE(held);
    EXPECT_EQ(EditPrefsFolder(dir, [](PrefStore& prefs) { prefs.SetInt("Coins", 9); }, &error),
              PrefsEditResult::kFolderInUse);
  }
  auto store = SqlitePrefStore::OpenReadOnly(PrefsFilePath(dir), &error);
  ASSERT_TRUE(store) << error;
  // Still 5, not 9: the refused edit left no trace.
  EXPECT_EQ(store->GetInt("Coins"), 5);
}

}  // namespace
}  // namespace rd
