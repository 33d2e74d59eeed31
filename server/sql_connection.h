#pragma once
// The little the ranking store needs of a SQL database: run one statement with numbered
// parameters ($1, $2, ...) and get its rows back as text. SQLite and PostgreSQL each give one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ragserver {

using SqlValue = std::variant<int64_t, std::string>;
using SqlRow = std::vector<std::optional<std::string>>;  // null columns are empty optionals

enum class SqlDialect { kSqlite, kPostgres };

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual SqlDialect dialect() const = 0;
  // Null, with the database's message in *error, when the statement fails.
  virtual std::optional<std::vector<SqlRow>> Query(const std::string& sql, const std::vector<SqlValue>& params,
                                                   std::string* error) = 0;
};

// The store the --db value names: postgresql:// or postgres:// addresses PostgreSQL, anything
// else is a SQLite file. Null, with the reason, when it cannot be opened.
std::unique_ptr<SqlConnection> OpenSqlConnection(const std::string& db, std::string* error);

}  // namespace ragserver
