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
  EXPECT_EQ(PrefsToJson(prefs),
            R"({"coins":120,"nan":null,"negative":-5,"number-like":"42","tenth":0.1,"vorkel":"{\"_coin\":1}","whole":2.0})");
}

TEST(PrefsJson, BadBytesInStoredTextStillGiveValidJson) {
  MemoryPrefStore prefs;
  prefs.SetString("name", "ab\xff");
  prefs.SetString("\xc3", "key");
  auto parsed = nlohmann::json::parse(PrefsToJson(prefs));
  EXPECT_EQ(parsed["name"], "ab\xef\xbf\xbd");
  EXPECT_EQ(parsed.size(), 2u);
}

TEST(PrefsJson, DumpOfAFreshFolderIsEmptyAndCreatesNothing) {
  testing_support::TempDir dir;
  std::string error;
  for (std::string folder : {dir.path(), dir / "never-made"}) {
    EXPECT_EQ(DumpPrefsFolder(folder, &error), "{}") << error;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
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
  dir.Write("prefs.sqlite3", std::string(4096, 'J'));
  std::string error;
  EXPECT_EQ(DumpPrefsFolder(dir.path(), &error), std::nullopt);
  EXPECT_NE(error.find("prefs.sqlite3"), std::string::npos) << error;
}

}  // namespace
}  // namespace rd
