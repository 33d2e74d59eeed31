/*
 * Covers the JSON dump of preferences, first from stores in memory and then from SQLite stores in
 * a scratch folder. The folder tests write through a store, usually let its block end so that it
 * closes, and then dump the folder by path. The dump must report what is on disk, change nothing
 * there, and give an error text instead of JSON when there is no readable store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/services/memory_pref_store.h"
#include "engine/services/prefs_json.h"
#include "engine/services/sqlite_pref_store.h"
#include "temp_dir.h"

namespace rd {
namespace {

TEST(PrefsJson, ValuesKeepTheirJsonType) {
  MemoryPrefStore prefs;
  prefs.SetInt("coins", 120);
  prefs.SetInt("negative", -5);
  prefs.SetFloat("tenth", 0.1f);
  prefs.SetFloat("whole", 2.f);
  prefs.SetFloat("nan", std::nanf(""));
  prefs.SetString("vorkel", R"({"_coin":1})");
  prefs.SetString("number-like", "42");
  // Keys come out in sorted order, not in the order they were set. The float 0.1f must print as
  // 0.1, without the extra digits that widening it to double would show, and 2.f keeps its ".0" so
  // it still reads as a float. JSON has no NaN, so that becomes null, and stored JSON text stays
  // an escaped string.
  EXPECT_EQ(PrefsToJson(prefs),
            R"({"coins":120,"nan":null,"negative":-5,"number-like":"42","tenth":0.1,"vorkel":"{\"_coin\":1}","whole":2.0})");
}

TEST(PrefsJson, BadBytesInStoredTextStillGiveValidJson) {
  MemoryPrefStore prefs;
  prefs.SetString("name", "ab\xff");
  prefs.SetString("\xc3", "key");
  auto parsed = nlohmann::json::parse(PrefsToJson(prefs));
  // The byte 0xff can't occur in UTF-8, so it is replaced by U+FFFD, whose UTF-8 bytes are ef bf
  // bd.
  EXPECT_EQ(parsed["name"], "ab\xef\xbf\xbd");
  // The second entry is the one whose key is a lone lead byte; it must not be dropped or break the
  // parse.
  EXPECT_EQ(parsed.size(), 2u);
}

TEST(PrefsJson, DumpOfAMissingFolderOrStoreSaysSoAndCreatesNothing) {
  testing_support::TempDir dir;
  struct Case {
    std::string folder;
    const char* says;
  } cases[] = {{dir.path(), "holds no saved preferences"}, {dir / "never-made", "no data folder"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(DumpPrefsFolder(c.folder, &error), std::nullopt) << c.folder;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // Neither case may leave a store behind, nor make the "never-made" folder by looking for it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The dump reads a closed store as it stands and a store in use through its log, and in both
// cases leaves the folder exactly as it found it.
TEST(PrefsJson, DumpWritesNothingAndSeesAStoreInUse) {
  testing_support::TempDir dir;
  std::string error;
  // Names with sizes, so a new side file, a removed one or a grown one changes the text.
  auto listing = [&] {
    std::string names;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
      names += e.path().filename().string() + ":" + std::to_string(e.file_size()) + " ";
    return names;
  };
  {
    auto store = SqlitePrefStore::Open(dir / "prefs.sqlite3", &error);
    store->SetInt("coins", 3);
  }
  std::string closed = listing();
  EXPECT_EQ(DumpPrefsFolder(dir.path(), &error), R"({"coins":3})") << error;
  EXPECT_EQ(listing(), closed);
  // This store stays open through the second dump, so the value 4 has to be found while another
  // connection holds the database.
  auto running = SqlitePrefStore::Open(dir / "prefs.sqlite3", &error);
  running->SetInt("coins", 4);
  std::string open = listing();
  EXPECT_EQ(DumpPrefsFolder(dir.path(), &error), R"({"coins":4})") << error;
  EXPECT_EQ(listing(), open);
}

TEST(PrefsJson, AReadOnlyStoreKeepsItsWritesInTheSession) {
  testing_support::TempDir dir;
  std::string error;
  {
    auto store = SqlitePrefStore::Open(dir / "prefs.sqlite3", &error);
    store->SetInt("coins", 3);
    store->SetInt("gone", 1);
  }
  {
    auto store = SqlitePrefStore::OpenReadOnly(dir / "prefs.sqlite3", &error);
    ASSERT_TRUE(store) << error;
    store->SetInt("coins", 9);
    store->DeleteKey("gone");
    // The copy takes the session's 9, not the 3 on disk, so reads and copies both see the unsaved
    // writes.
    EXPECT_TRUE(store->CopyRow("coins", "copy"));
    EXPECT_EQ(store->GetInt("coins"), 9);
    EXPECT_EQ(store->GetInt("copy"), 9);
    EXPECT_FALSE(store->HasKey("gone"));
  }
  // Once the read-only store is closed, the file still has the old value and the deleted key, and
  // "copy" is absent.
  EXPECT_EQ(DumpPrefsFolder(dir.path(), &error), R"({"coins":3,"gone":1})") << error;
}

TEST(PrefsJson, DumpOfAUsedFolderShowsItsValues) {
  testing_support::TempDir dir;
  std::string error;
  {
    auto store = SqlitePrefStore::Open(dir / "prefs.sqlite3", &error);
    ASSERT_TRUE(store) << error;
    store->SetInt("sound", 1);
    store->SetString("vorkel", "{}");
  }
  EXPECT_EQ(DumpPrefsFolder(dir.path(), &error), R"({"sound":1,"vorkel":"{}"})") << error;
}

TEST(PrefsJson, DumpOfADamagedStoreIsAnError) {
  testing_support::TempDir dir;
  // A full 4096 bytes without the SQLite header: the file exists, so this is a different failure
  // from a missing store.
  dir.Write("prefs.sqlite3", std::string(4096, 'J'));
  std::string error;
  EXPECT_EQ(DumpPrefsFolder(dir.path(), &error), std::nullopt);
  EXPECT_NE(error.find("prefs.sqlite3"), std::string::npos) << error;
}

}  // namespace
}  // namespace rd
