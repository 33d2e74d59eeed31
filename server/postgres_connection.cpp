/*
 * Runs SQL statements over one libpq connection, which the object owns from Open until its
 * destructor. Values are sent as text beside the statement and results are copied out as text, so
 * nothing returned points into libpq memory.
 */
#include "server/postgres_connection.h"

#include <libpq-fe.h>

namespace ragserver {

std::unique_ptr<PostgresConnection> PostgresConnection::Open(const std::string& address, std::string* error) {
  PGconn* connection = PQconnectdb(address.c_str());
  if (PQstatus(connection) != CONNECTION_OK) {
    // The message names host and database, never the password.
    if (error) *error = std::string("cannot connect to PostgreSQL: ") + PQerrorMessage(connection);
    // libpq hands back an object even for a failed connection, and it must still be freed, after
    // its message has been copied.
    PQfinish(connection);
    return nullptr;
  }
  // Owned from here on, so a failing SET closes the connection through the destructor.
  std::unique_ptr<PostgresConnection> out(new PostgresConnection(connection));
  if (!out->Query("SET client_min_messages = warning", {}, error)) return nullptr;
  return out;
}

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

std::optional<std::vector<SqlRow>> PostgresConnection::Query(const std::string& sql,
                                                             const std::vector<SqlValue>& params,
                                                             std::string* error) {
  std::vector<std::string> texts;
  texts.reserve(params.size());
  for (const SqlValue& p : params)
    texts.push_back(std::holds_alternative<int64_t>(p) ? std::to_string(std::get<int64_t>(p)) : std::get<std::string>(p));
  // Pointers are taken only once texts is complete, since growing it could move the strings they
  // point into.
  std::vector<const char*> values;
  for (const std::string& t : texts) values.push_back(t.c_str());
  // A libpq connection can run only one command at a time.
  std::lock_guard lock(mutex_);
  PGresult* result = PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                  nullptr, nullptr, 0);
  ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
    if (error) *error = PQresultErrorMessage(result);
    PQclear(result);
    return std::nullopt;
  }
  std::vector<SqlRow> rows;
  for (int r = 0; r < PQntuples(result); ++r) {
    SqlRow row;
    for (int c = 0; c < PQnfields(result); ++c) {
      // PQgetvalue gives an empty string for NULL, so NULL has to be asked for separately.
      if (PQgetisnull(result, r, c)) row.emplace_back(std::nullopt);
      else row.emplace_back(PQgetvalue(result, r, c));
    }
    rows.push_back(std::move(row));
  }
  PQclear(result);
  return rows;
}

}  // namespace ragserver
