#pragma once
// A SQLite file in WAL mode: readers never wait for the writer, and a killed server leaves the
// file whole.
#include <mutex>

#include "server/sql_connection.h"

struct sqlite3;

namespace ragserver {

class SqliteConnection final : public SqlConnection {
 public:
  static std::unique_ptr<SqliteConnection> Open(const std::string& path, std::string* error);
  ~SqliteConnection() override;
  SqlDialect dialect() const override { return SqlDialect::kSqlite; }
  std::optional<std::vector<SqlRow>> Query(const std::string& sql, const std::vector<SqlValue>& params,
                                           std::string* error) override;

 private:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  sqlite3* db_;
  std::mutex mutex_;  // one statement at a time on the shared handle
};

}  // namespace ragserver
