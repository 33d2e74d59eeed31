/*
 * Keeps preferences in an SQLite table and mirrors them in memory_, which answers the value reads.
 * Opening loads the readable rows into the mirror; a row whose value does not fit its type is
 * remembered only by key, in unreadable_. A write changes the mirror first and then runs one
 * prepared statement through Commit, unless the store is read-only. Open prepares those statements
 * in Setup and the read-only path never does, so code must check readOnly_ before it uses one.
 */
#include "engine/services/sqlite_pref_store.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace rd {
namespace {

const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
const char* kDeleteAll = "DELETE FROM prefs";
const char* kCopy = "INSERT OR REPLACE INTO prefs(key, type, value) SELECT ?2, type, value FROM prefs WHERE key = ?1";
const char* kSelectAll = "SELECT key, type, value FROM prefs";

// Takes the length from SQLite, so text with zero bytes inside comes back whole; NULL becomes an
// empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Fills parameter 3 of kUpsert. Text is bound without a copy, so value must stay alive until
// Commit has cleared the bindings.
void BindValue(sqlite3_stmt* s, const PrefValue& value) {
  if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(s, 3, *f);  // SQLite keeps NaN as NULL; Load turns it back
  } else {
    auto& text = std::get<std::string>(value);
    sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

// A file: URI naming path, for URI parameters.
std::string FileUri(const std::string& path) {
  // Escapes whatever could end the path early: '?' is 0x3F, so its halves 3 and 15 give "%3F" and
  // it cannot start the URI's parameters.
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace

void SqlitePrefStore::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& path, std::string* error,
                                                       int busyTimeoutMs) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The store owns the handle before rc is looked at, because SQLite usually hands one out even
  // when opening fails and it still has to be closed.
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(db, path));
  if (rc != SQLITE_OK) {
    *error = path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return nullptr;
  }
  if (!store->Setup(busyTimeoutMs, error)) return nullptr;
  return store;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenReadOnly(const std::string& path, std::string* error) {
  // Without a write-ahead log beside it the file is whole (its last writer closed it), and is read
  // as it stands, which makes no side files. A log means a writer is running or was killed: its
  // changes are read through the log, which needs a shared-memory file there.
  // In a folder that cannot be written that file cannot be made, and the file alone is read.
  std::error_code ec;
  if (std::filesystem::exists(path + "-wal", ec))
    if (auto store = OpenReading(FileUri(path) + "?mode=ro", path, error)) return store;
  // With immutable=1 SQLite takes no locks and looks for no log. *error may still hold the text of
  // a failed first try when this succeeds, so callers go by the pointer.
  return OpenReading(FileUri(path) + "?immutable=1", path, error);
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenReading(const std::string& uri, const std::string& path,
                                                              std::string* error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(db, path));
  store->readOnly_ = true;
  if (rc != SQLITE_OK) {
    *error = path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  if (!store->Load(error)) return nullptr;
  return store;
}

SqlitePrefStore::~SqlitePrefStore() {
  // SQLite refuses to close a connection that still has prepared statements, and members are
  // destroyed only after this body, so they are finalized here first.
  upsert_.reset();
  copy_.reset();
  delete_.reset();
  deleteAll_.reset();
  // The last connection to close folds the write-ahead log back into the file.
  sqlite3_close(db_);
}

bool SqlitePrefStore::Setup(int busyTimeoutMs, std::string* error) {
  // The timeout comes first so that the statements below already wait for another process. The
  // table must exist before Prepare, which compiles against it.
  sqlite3_busy_timeout(db_, busyTimeoutMs);
  // A damaged or foreign file fails here, on the first read of its header.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema}) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      *error = path_ + ": " + sqlite3_errmsg(db_);
      return false;
    }
  }
  // SQLite may open a write-protected file read-only although writing was asked for, so this is
  // checked separately.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    *error = path_ + ": the file is read-only";
    return false;
  }
  return Prepare(kUpsert, upsert_, error) && Prepare(kDelete, delete_, error) &&
         Prepare(kDeleteAll, deleteAll_, error) && Prepare(kCopy, copy_, error) && Load(error);
}

bool SqlitePrefStore::Prepare(const char* sql, Statement& out, std::string* error) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
    *error = path_ + ": " + sqlite3_errmsg(db_);
    return false;
  }
  out.reset(s);
  return true;
}

bool SqlitePrefStore::Load(std::string* error) {
  Statement select;
  if (!Prepare(kSelectAll, select, error)) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    if (LoadRow(select.get())) continue;
    // Remembering the key lets HasRow and CopyRow still find the row, though no getter can return
    // its value.
    unreadable_.insert(ColumnText(select.get(), 0));
    rd::Log(rd::LogLevel::kWarning, "ragduel", "%s: ignoring unreadable preference \"%s\"", path_.c_str(),
            ColumnText(select.get(), 0).c_str());
  }
  // The loop also ends on an error halfway through; only SQLITE_DONE means the whole table was
  // read.
  if (rc != SQLITE_DONE) {
    *error = path_ + ": " + sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

// Rows written by hand or by another program may not match their type; those are skipped (and
// left in the file) rather than guessed at.
bool SqlitePrefStore::LoadRow(sqlite3_stmt* row) {
  std::string key = ColumnText(row, 0);
  std::string type = ColumnText(row, 1);
  int stored = sqlite3_column_type(row, 2);
  if (type == "int" && stored == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(row, 2);
    // SQLite integers have 64 bits: a stored 3000000000 is above INT_MAX (2147483647) and is
    // skipped, not cut down to another number.
    if (v < INT_MIN || v > INT_MAX) return false;
    memory_.SetInt(key, static_cast<int>(v));
  } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
    // The value column has no declared type, so a 2 written by hand stays an integer; it is
    // accepted as 2.0.
    memory_.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
  } else if (type == "float" && stored == SQLITE_NULL) {
    memory_.SetFloat(key, std::nanf(""));
  } else if (type == "string" && stored == SQLITE_TEXT) {
    memory_.SetString(key, ColumnText(row, 2));
  } else {
    return false;
  }
  return true;
}

int SqlitePrefStore::GetInt(const std::string& key, int fallback) const {
  return memory_.GetInt(key, fallback);
}

float SqlitePrefStore::GetFloat(const std::string& key, float fallback) const {
  return memory_.GetFloat(key, fallback);
}

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& fallback) const {
  return memory_.GetString(key, fallback);
}

void SqlitePrefStore::SetInt(const std::string& key, int value) {
  // The new value replaces whatever row the key had, so the key stops counting as unreadable. The
  // other setters do the same.
  unreadable_.erase(key);
  memory_.SetInt(key, value);
  Upsert(key, "int", value);
}

void SqlitePrefStore::SetFloat(const std::string& key, float value) {
  unreadable_.erase(key);
  memory_.SetFloat(key, value);
  Upsert(key, "float", value);
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
  unreadable_.erase(key);
  memory_.SetString(key, value);
  Upsert(key, "string", value);
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
  unreadable_.erase(key);
  memory_.DeleteKey(key);
  if (readOnly_) return;
  sqlite3_bind_text64(delete_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  Commit(delete_.get());
}

void SqlitePrefStore::DeleteAll() {
  unreadable_.clear();
  memory_.DeleteAll();
  if (readOnly_) return;
  Commit(deleteAll_.get());
}

bool SqlitePrefStore::CopyRow(const std::string& from, const std::string& to) {
  if (!HasRow(from)) return false;
  if (from == to) return true;
  if (!readOnly_) {
    // The copy is made inside SQL, so even a row that memory_ could not hold keeps its exact type
    // and value.
    sqlite3_stmt* s = copy_.get();
    sqlite3_bind_text64(s, 1, from.data(), from.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text64(s, 2, to.data(), to.size(), SQLITE_STATIC, SQLITE_UTF8);
    Commit(s);
  }
  // Like every other write, the session sees the copy even when it could not be saved.
  if (memory_.CopyRow(from, to)) {
    unreadable_.erase(to);
  } else {
    // When memory_ makes no copy, the old value of the target must go too, or reads would return
    // it although the row now holds something else.
    memory_.DeleteKey(to);
    unreadable_.insert(to);
  }
  return true;
}

void SqlitePrefStore::Upsert(const std::string& key, const char* type, const PrefValue& value) {
  if (readOnly_) return;
  sqlite3_stmt* s = upsert_.get();
  sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_text(s, 2, type, -1, SQLITE_STATIC);
  BindValue(s, value);
  Commit(s);
}

void SqlitePrefStore::Commit(sqlite3_stmt* statement) {
  bool saved = sqlite3_step(statement) == SQLITE_DONE;
  // saving_ still holds the outcome of the previous write, so a run of failures is logged once,
  // and again only after a write has succeeded in between.
  if (!saved && saving_)
    rd::Log(rd::LogLevel::kWarning, "ragduel",
            "cannot save preferences to %s (%s); changes are kept for this session only", path_.c_str(),
            sqlite3_errmsg(db_));
  sqlite3_reset(statement);
  // The bindings point into the caller's strings, which may be gone by the next use of the
  // statement.
  sqlite3_clear_bindings(statement);
  saving_ = saved;
}

}  // namespace rd
