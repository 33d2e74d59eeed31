// The boot over a real preference file whose profile rows were damaged by hand, by another program
// or by an older build: the stored profile text is always either loaded or kept, never lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core_fixture.h"
#include "engine/services/sqlite_pref_store.h"
#include "game/core/constant.h"

namespace game {
namespace {

// Its 555 coins differ from the 100 a new profile gets from the small catalogue, so the coin count
// tells a loaded profile from a fresh one.
constexpr const char* kProfile = R"({"_coin":555,"_gem":3,"idCharacter":"char_a"})";

// Runs in a temporary directory of its own. A case goes through BootOver, then its checks, then
// EndRun if another case follows in the same test.
class ProfileStore : public testing::CoreTest {
 protected:
  ProfileStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rd_profile_XXXXXX").string();
    // mkdtemp overwrites the six X characters in the buffer it is given, which is why the pattern
    // is a local, writable string.
    dir_ = mkdtemp(pattern.data());
  }
  ~ProfileStore() override {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path() const { return dir_ + "/prefs.sqlite3"; }

  // Writes rows straight into the file, as another program would, then boots over it.
  void BootOver(const std::string& rows) {
    // The value column has no declared type, so SQLite stores each value as written: the text '1'
    // stays text and 1.0 stays a real. A typed column could convert the damaged rows and spoil the
    // cases.
    Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);" + rows);
    std::string error;
    auto store = rd::SqlitePrefStore::Open(path(), &error);
    ASSERT_TRUE(store) << error;
    services().SetPrefs(std::move(store));
    ::testing::internal::CaptureStderr();
    StartManager();
    log_ = ::testing::internal::GetCapturedStderr();
    services().SetPrefs(std::make_unique<rd::MemoryPrefStore>());  // closes the file
  }

  // Ends the run so the next case boots afresh over a new file.
  void EndRun() {
    // Both the profile and the manager have to go, since the next StartManager is meant to read
    // the new file from scratch.
    Manager::database.reset();
    if (Manager* m = Manager::Existing()) world.Destroy(&m->gameObject());
    world.Frame(0.f);
    // Without this the next BootOver would fail, because its CREATE TABLE would find the table
    // already there.
    std::filesystem::remove(path());
  }

  // The row under key as SQL would quote it, with its type names: "" when there is none.
  std::string Row(const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(path().c_str(), &db);
    sqlite3_stmt* s = nullptr;
    // Joining with NULL gives NULL in SQL, but quote turns a null value into the word NULL, so
    // such a row still reads as "string null NULL". A blob appears as hexadecimal digits.
    sqlite3_prepare_v2(db, "SELECT type || ' ' || typeof(value) || ' ' || quote(value) FROM prefs WHERE key = ?1", -1,
                       &s, nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // The text belongs to the statement and ends with it, so it is copied into the string before
    // the finalize call.
    std::string row = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return row;
  }

  void Exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
    sqlite3_free(message);
    sqlite3_close(db);
  }

  std::string dir_;
  std::string log_;
};

// The value is pasted in as an SQL expression. Text must bring its own quotes, and NULL, 42 or a
// CAST can be passed as they are.
std::string ProfileRow(const char* type, const std::string& value) {
  return std::string("INSERT INTO prefs VALUES('vorkel', '") + type + "', " + value + ");";
}
const std::string kGoodProfile = ProfileRow("string", std::string("'") + kProfile + "'");

// The same good profile is booted with the mark stored as text, as a real, as nonsense and not at
// all. The mark must not decide whether the profile is loaded, or an owned profile would be
// replaced by a new one.
TEST_F(ProfileStore, AReadableProfileLoadsWhateverTheFirstStartMarkSays) {
  struct Case {
    const char* name;
    const char* firstTime;  // the row's SQL, or "" for none
  } cases[] = {
      {"as text", "INSERT INTO prefs VALUES('FirstTime', 'string', '1');"},
      {"as a real", "INSERT INTO prefs VALUES('FirstTime', 'float', 1.0);"},
      {"as an unreadable int", "INSERT INTO prefs VALUES('FirstTime', 'int', 'one');"},
      {"missing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootOver(c.firstTime + kGoodProfile);
    // A failed ASSERT inside BootOver returns from that function only, so the profile is checked
    // here before it is used.
    ASSERT_TRUE(Manager::database);
    EXPECT_EQ(Manager::database->Coin(), 555);
    EXPECT_NE(Row(Constant::DATABASE).find("\"_coin\":555"), std::string::npos) << Row(Constant::DATABASE);
    EXPECT_EQ(Row("FirstTime"), "int integer 1") << "the mark is mended";
    EXPECT_EQ(Row(Manager::kUnreadableProfileKey), "");
    EndRun();
  }
}

// A profile that cannot be read is copied aside with its type name and its storage class
// unchanged, and only then does a new one take its place.
TEST_F(ProfileStore, AnUnreadableProfileRowIsKeptAsStoredBeforeANewProfileIsMade) {
  const std::string firstTime = "INSERT INTO prefs VALUES('FirstTime', 'int', 1);";
  struct Case {
    const char* name;
    std::string rows;
    std::string kept;  // the kept row, as Row() shows it
  } cases[] = {
      {"as a blob", firstTime + ProfileRow("string", "CAST('{\"_coin\":9}' AS BLOB)"), "string blob X'7B225F636F696E223A397D'"},
      {"as a null", firstTime + ProfileRow("string", "NULL"), "string null NULL"},
      {"as an int row", firstTime + ProfileRow("int", "42"), "int integer 42"},
      {"as bad JSON", firstTime + ProfileRow("string", "'{\"_coin\":'"), "string text '{\"_coin\":'"},
      {"as a blob, first-start mark missing", ProfileRow("string", "CAST('{}' AS BLOB)"), "string blob X'7B7D'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootOver(c.rows);
    ASSERT_TRUE(Manager::database);
    EXPECT_EQ(Manager::database->Coin(), testing::SmallSetting().coinDefault) << "a new profile";
    // Compares the raw row: the blob made from {"_coin":9} must come back as the same bytes, not
    // as text or as an empty value.
    EXPECT_EQ(Row(Manager::kUnreadableProfileKey), c.kept);
    EXPECT_NE(log_.find("vorkel_unreadable"), std::string::npos) << log_;
    EndRun();
  }
}

TEST_F(ProfileStore, AKeptProfileIsNeverOverwrittenByTheNextOne) {
  // The first name is already taken, by a row whose value is NULL, and the profile itself is a
  // number and so unreadable.
  BootOver("INSERT INTO prefs VALUES('FirstTime', 'int', 1);" + ProfileRow("int", "1") +
           "INSERT INTO prefs VALUES('vorkel_unreadable', 'string', NULL);");
  EXPECT_EQ(Row(Manager::kUnreadableProfileKey), "string null NULL") << "an unreadable row counts as taken";
  // The copy moves on to the name with the suffix _2, and the earlier row stays as it was.
  EXPECT_EQ(Row(std::string(Manager::kUnreadableProfileKey) + "_2"), "int integer 1");
}

}  // namespace
}  // namespace game
