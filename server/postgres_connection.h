#pragma once
// PostgreSQL through libpq: the store several server processes share when one machine's SQLite
// file is not enough. Parameters travel separately from the statement, never pasted into it.
#include <mutex>

#include "server/sql_connection.h"

struct pg_conn;

namespace ragserver {

class PostgresConnection final : public SqlConnection {
 public:
  static std::unique_ptr<PostgresConnection> Open(const std::string& address, std::string* error);
  ~PostgresConnection() override;
  SqlDialect dialect() const override { return SqlDialect::kPostgres; }
  std::optional<std::vector<SqlRow>> Query(const std::string& sql, const std::vector<SqlValue>& params,
                                           std::string* error) override;

 private:
  explicit PostgresConnection(pg_conn* connection) : connection_(connection) {}
  pg_conn* connection_;
  std::mutex mutex_;
};

}  // namespace ragserver
