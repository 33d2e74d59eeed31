/*
 * Runs SQL statements on one SQLite database file, created when missing. The object owns the
 * handle, and a mutex lets one Query run at a time, from preparing the statement to copying its
 * last row. Rows come back as text whatever the column type, matching what the PostgreSQL side
 * returns.
 */
#include "server/sqlite_connection.h"

#include <sqlite3.h>

namespace ragserver {

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path, std::string* error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // SQLite usually gives a handle even when opening fails, and it has to be closed; closing null
    // does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);  // other server processes on the same file
  std::unique_ptr<SqliteConnection> connection(new SqliteConnection(db));
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
    if (!connection->Query(pragma, {}, error)) return nullptr;
  return connection;
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

std::optional<std::vector<SqlRow>> SqliteConnection::Query(const std::string& sql,
                                                           const std::vector<SqlValue>& params,
                                                           std::string* error) {
  // The error message belongs to the connection, so the lock also keeps another thread's statement
  // from replacing it before fail reads it.
  std::lock_guard lock(mutex_);
  sqlite3_stmt* statement = nullptr;
  auto fail = [&]() -> std::optional<std::vector<SqlRow>> {
    if (error) *error = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return std::nullopt;
  };
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return fail();
  // SQLite numbers "$n" parameters by first appearance; bind each by its name instead.
  for (size_t i = 0; i < params.size(); ++i) {
    // In the survival UPDATE $2 appears first and $1 last, so SQLite gives $1 index 5; binding by
    // position would mix up the values.
    int index = sqlite3_bind_parameter_index(statement, ("$" + std::to_string(i + 1)).c_str());
    if (index == 0) continue;
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
    int rc = std::holds_alternative<int64_t>(params[i])
                 ? sqlite3_bind_int64(statement, index, std::get<int64_t>(params[i]))
                 : sqlite3_bind_text(statement, index, std::get<std::string>(params[i]).c_str(), -1, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) return fail();
  }
  std::vector<SqlRow> rows;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    SqlRow row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      const unsigned char* text = sqlite3_column_text(statement, c);
      // A null pointer marks a NULL column, while an empty string still gives a valid pointer.
      if (text) row.emplace_back(reinterpret_cast<const char*>(text));
      else row.emplace_back(std::nullopt);
    }
    rows.push_back(std::move(row));
  }
  // The loop also ends on errors, such as a lock held past the busy timeout; rows read so far are
  // then dropped.
  if (rc != SQLITE_DONE) return fail();
  sqlite3_finalize(statement);
  return rows;
}

}  // namespace ragserver
