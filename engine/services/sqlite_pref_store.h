#pragma once
// Preferences in an SQLite file, table prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) with
// type "int", "float" or "string". Every write is its own committed transaction in WAL mode, so a
// killed process leaves the last committed value of every key. Reads are served from a copy in
// memory loaded at open; when a write cannot be saved the copy still takes it (the session stays
// consistent) and the failure is reported on stderr.
#include <memory>
#include <set>

#include "engine/services/memory_pref_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rd {

class SqlitePrefStore final : public PrefStore {
 public:
  // Opens the store at path, creating the file when missing. Null, with the reason in *error, when
  // the file is not a database, is damaged, or cannot be written; the file is then left as it is.
  // busyTimeoutMs bounds the wait for another process holding the file.
  static std::unique_ptr<SqlitePrefStore> Open(const std::string& path, std::string* error,
                                               int busyTimeoutMs = 2000);
  // Opens an existing store for reading only: nothing is written to its folder, also when the
  // folder or the file is read-only, and writes change this session's copy only.
  static std::unique_ptr<SqlitePrefStore> OpenReadOnly(const std::string& path, std::string* error);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  bool HasKey(const std::string& key) const override { return memory_.HasKey(key); }
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<PrefEntry> Entries() const override { return memory_.Entries(); }
  bool HasRow(const std::string& key) const override { return memory_.HasKey(key) || unreadable_.count(key) > 0; }
  bool CopyRow(const std::string& from, const std::string& to) override;

  const std::string& path() const { return path_; }
  // False after a write that could not be saved, until the next one that could.
  bool saving() const override { return saving_; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  SqlitePrefStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  bool Setup(int busyTimeoutMs, std::string* error);
  bool Prepare(const char* sql, Statement& out, std::string* error);
  bool Load(std::string* error);
  static std::unique_ptr<SqlitePrefStore> OpenReading(const std::string& uri, const std::string& path,
                                                      std::string* error);
  bool LoadRow(sqlite3_stmt* row);
  // Runs a bound write statement as one transaction, then clears it for the next use.
  void Commit(sqlite3_stmt* statement);
  void Upsert(const std::string& key, const char* type, const PrefValue& value);

  sqlite3* db_;
  std::string path_;
  Statement upsert_, delete_, deleteAll_, copy_;
  MemoryPrefStore memory_;
  std::set<std::string> unreadable_;  // keys of rows left in the file that memory_ could not hold
  bool saving_ = true;
  bool readOnly_ = false;
};

}  // namespace rd
