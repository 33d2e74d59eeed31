/*
 * Chooses the database backend from the address prefix, so callers hold only a SqlConnection and
 * never name a concrete class.
 */
#include "server/sql_connection.h"
#include "server/sqlite_connection.h"
#ifdef RAGDUEL_HAVE_POSTGRES
#include "server/postgres_connection.h"
#endif

namespace ragserver {

std::unique_ptr<SqlConnection> OpenSqlConnection(const std::string& db, std::string* error) {
  // rfind with position 0 tests only the start, so a path containing the prefix later stays a
  // SQLite file.
  bool postgres = db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
  if (!postgres) return SqliteConnection::Open(db, error);
#ifdef RAGDUEL_HAVE_POSTGRES
  return PostgresConnection::Open(db, error);
#else
  if (error) *error = "this server was built without PostgreSQL (install libpq-dev and rebuild)";
  return nullptr;
#endif
}

}  // namespace ragserver
