/*
 * Checks preference stores at two levels. The parameterised tests run one set of behaviour checks
 * on the memory store and the SQLite store, through the PrefStore interface alone. The
 * SqliteFileTest tests then look at the database file itself: they close and reopen the store,
 * read or write the table over a separate SQLite connection, open damaged or impossible paths and
 * hold a lock to make a write fail. Each test works in its own scratch folder, so values from one
 * test don't show up in another.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/services/memory_pref_store.h"
#include "engine/services/sqlite_pref_store.h"
#include "temp_dir.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

using testing_support::TempDir;

// Both stores must behave the same to the game, so the behaviour tests run on each.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const TempDir&)> open;
};

std::unique_ptr<PrefStore> OpenSqlite(const TempDir& dir) {
  std::string error;
  auto store = SqlitePrefStore::Open(dir / "prefs.sqlite3", &error);
  EXPECT_TRUE(store) << error;
  return store;
}

class PrefStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store = GetParam().open(dir); }
  TempDir dir;
  // Declared after dir, so it is destroyed first and the store is gone before its folder object
  // goes.
  std::unique_ptr<PrefStore> store;
};

TEST_P(PrefStoreTest, ValuesRoundTripWithTheirType) {
  // The explicit length keeps the byte after the NUL; a plain literal would stop at one character.
  const std::string withNul("a\0b", 3);
  const std::string big(300000, 'x');
  store->SetInt("min", INT_MIN);
  store->SetInt("max", INT_MAX);
  store->SetFloat("tenth", 0.1f);
  store->SetFloat("inf", std::numeric_limits<float>::infinity());
  // NaN needs its own check: SQLite stores a bound NaN as NULL, and NaN doesn't equal itself, so
  // isnan is used below instead of a comparison.
  store->SetFloat("nan", std::nanf(""));
  store->SetString("empty", "");
  store->SetString("nul", withNul);
  store->SetString("utf8", "Trận đấu — 試合");
  store->SetString("big", big);
  EXPECT_EQ(store->GetInt("min"), INT_MIN);
  EXPECT_EQ(store->GetInt("max"), INT_MAX);
  // Exact equality is right here: a float fits in a double without loss, so a trip through
  // SQLite's 8-byte reals gives the same 0.1f back.
  EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "fallback"), "");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString("utf8"), "Trận đấu — 試合");
  EXPECT_EQ(store->GetString("big"), big);
}

TEST_P(PrefStoreTest, KeyOfAnotherTypeOrMissingReadsAsTheFallback) {
  store->SetInt("i", 7);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "12");
  // No conversion takes place between types: the text "12" doesn't read as the int 12, and the int
  // 7 doesn't read as a float.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {"i", 7, -1.f, "fb"},
      {"f", -1, 2.5f, "fb"},
      {"s", -1, -1.f, "12"},
      {"missing", -1, -1.f, "fb"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(store->GetFloat(c.key, -1.f), c.asFloat);
    EXPECT_EQ(store->GetString(c.key, "fb"), c.asString);
  }
}

TEST_P(PrefStoreTest, SettingAnotherTypeReplacesTheValue) {
  store->SetInt("k", 3);
  store->SetString("k", "three");
  EXPECT_EQ(store->GetInt("k", -1), -1);
  EXPECT_EQ(store->GetString("k"), "three");
  ASSERT_EQ(store->Entries().size(), 1u);
}

TEST_P(PrefStoreTest, DeleteRemovesOneKeyAndDeleteAllEvery) {
  store->SetInt("a", 1);
  store->SetString("b", "2");
  store->SetFloat("c", 3.f);
  store->DeleteKey("b");
  store->DeleteKey("never-set");
  EXPECT_TRUE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetString("b", "gone"), "gone");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_TRUE(store->Entries().empty());
}

TEST_P(PrefStoreTest, EntriesAreOrderedByKeyWithTypedValues) {
  // The keys go in as b, a, c, so a store that kept insertion order would fail the checks below.
  store->SetString("b", "x");
  store->SetInt("a", 1);
  store->SetFloat("c", 0.5f);
  auto entries = store->Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[0].value, PrefValue(1));
  EXPECT_EQ(entries[1].value, PrefValue(std::string("x")));
  EXPECT_EQ(entries[2].value, PrefValue(0.5f));
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreTest,
                         ::testing::Values(StoreKind{"memory", [](const TempDir&) -> std::unique_ptr<PrefStore> {
                                             return std::make_unique<MemoryPrefStore>();
                                           }},
                                           StoreKind{"sqlite", OpenSqlite}),
                         rd::test_support::CaseName());

// --- the file itself

class SqliteFileTest : public ::testing::Test {
 protected:
  std::string path() const { return dir / "prefs.sqlite3"; }
  std::unique_ptr<SqlitePrefStore> Open() {
    std::string error;
    auto store = SqlitePrefStore::Open(path(), &error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  // Runs SQL on the file through a connection of its own, as another program would.
  void Exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
    sqlite3_free(message);
    sqlite3_close(db);
  }
  TempDir dir;
};

TEST_F(SqliteFileTest, ReopeningKeepsEveryValueAndDeletion) {
  {
    // Leaving the inner scope closes the store, so the checks after it can only pass on what
    // reached the file.
    auto store = Open();
    store->SetInt("coins", 250);
    store->SetFloat("volume", 0.75f);
    store->SetString("vorkel", R"({"_coin":250})");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetFloat("volume"), 0.75f);
  EXPECT_EQ(store->GetString("vorkel"), R"({"_coin":250})");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqliteFileTest, KeysThatLookLikeSqlAreStoredVerbatim) {
  // Pasted into a statement, this key would end its quoted text and drop the table. The second key
  // is there to show that the table outlived it.
  const std::string key = "x'); DROP TABLE prefs; --";
  {
    auto store = Open();
    store->SetString(key, "it's");
    store->SetInt("other", 1);
  }
  auto store = Open();
  EXPECT_EQ(store->GetString(key), "it's");
  EXPECT_EQ(store->GetInt("other"), 1);
}

TEST_F(SqliteFileTest, UsesTheDocumentedTableAndTypeNames) {
  {
    auto store = Open();
    store->SetInt("i", 1);
    store->SetFloat("f", 1.5f);
    store->SetString("s", "t");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  // typeof reports how SQLite really stored the value, next to the type name the store wrote. Each
  // row becomes three words with a space after each, such as "f float real ".
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, typeof(value) FROM prefs ORDER BY key", -1, &row, nullptr),
            SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(row) == SQLITE_ROW) {
    std::string line;
    for (int c = 0; c < 3; ++c) line += std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, c))) + " ";
    rows.push_back(line);
  }
  sqlite3_finalize(row);
  sqlite3_stmt* mode = nullptr;
  // WAL mode is recorded in the database file, so a fresh connection reports what the store set.
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
  ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
  sqlite3_finalize(mode);
  sqlite3_close(db);
  EXPECT_EQ(rows, (std::vector<std::string>{"f float real ", "i int integer ", "s string text "}));
}

TEST_F(SqliteFileTest, RowsThatDoNotMatchTheirTypeAreSkippedAndKept) {
  // The value column has no declared type, so SQLite keeps each value as given. The text abc isn't
  // an int, 9000000000 is above INT_MAX (2147483647) and colour is not a known type, so those rows
  // are hidden; the whole number 2 is still taken as a float.
  Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
       "INSERT INTO prefs VALUES('good', 'int', 5), ('word', 'int', 'abc'), ('huge', 'int', 9000000000),"
       "('odd', 'colour', 'red'), ('whole', 'float', 2)");
  {
    auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 5);
    EXPECT_EQ(store->GetFloat("whole"), 2.f);
    for (const char* key : {"word", "huge", "odd"}) EXPECT_FALSE(store->HasKey(key)) << key;
    store->SetInt("good", 6);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  // Five rows went in and five remain: setting "good" again added no row, and the three skipped
  // ones were left in the file.
  EXPECT_EQ(sqlite3_column_int(count, 0), 5);
  sqlite3_finalize(count);
  sqlite3_close(db);
}

TEST_F(SqliteFileTest, UnusableFilesAreAnErrorAndLeftUntouched) {
  // Each case prepares a path that can't be opened as a database. The truncated header is 15 bytes
  // long, one short of the 16-byte magic string that starts an SQLite file.
  struct Case {
    const char* name;
    std::function<std::string(const TempDir&)> make;  // returns the path to open
  } cases[] = {
      {"garbage", [](const TempDir& d) { d.Write("prefs.sqlite3", std::string(8192, '\x5a')); return d / "prefs.sqlite3"; }},
      {"truncated header", [](const TempDir& d) { d.Write("prefs.sqlite3", "SQLite format 3"); return d / "prefs.sqlite3"; }},
      {"folder missing", [](const TempDir& d) { return d / "no/such/folder/prefs.sqlite3"; }},
      {"under a file", [](const TempDir& d) { d.Write("plain", "x"); return d / "plain/prefs.sqlite3"; }},
      {"a folder", [](const TempDir& d) { std::filesystem::create_directory(d / "prefs.sqlite3"); return d / "prefs.sqlite3"; }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    std::string target = c.make(d);
    std::string before = d.Read("prefs.sqlite3");
    std::string error;
    EXPECT_EQ(SqlitePrefStore::Open(target, &error), nullptr);
    EXPECT_NE(error.find(target), std::string::npos) << error;
    EXPECT_EQ(d.Read("prefs.sqlite3"), before);
  }
}

TEST_F(SqliteFileTest, AWriteThatCannotBeSavedStillHoldsForTheSession) {
  std::string error;
  auto store = SqlitePrefStore::Open(path(), &error, 20);
  ASSERT_TRUE(store) << error;
  store->SetInt("coins", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
  // The other connection takes the write lock, so the next SetInt can't commit. GetInt must still
  // return 2 though the file holds 1, so the store has to answer from its own copy.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("coins", 2);
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(store->GetInt("coins"), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store->SetInt("coins", 3);
  EXPECT_TRUE(store->saving());
  // Closing the store first means the 3 below is read from the file.
  store.reset();
  EXPECT_EQ(Open()->GetInt("coins"), 3);
}

}  // namespace
}  // namespace rd
