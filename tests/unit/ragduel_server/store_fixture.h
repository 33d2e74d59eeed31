#pragma once
// The ranking stores present on this machine, each fresh: SQLite always (in a temporary file), and
// PostgreSQL in a throw-away cluster when its server programs are installed; tests over a store
// that is missing here are skipped, saying why.
#include <memory>
#include <string>

#include "server/ranking_store.h"

namespace ragserver::testing {

// A PostgreSQL cluster for the life of the test program, started on first use ("" when the
// server is not installed or would not start; *why says which).
std::string TemporaryPostgresAddress(std::string* why);

// A fresh, empty store: "sqlite" or "postgresql". Null, with *why, when it is not available here.
std::unique_ptr<RankingStore> FreshStore(const std::string& name, std::string* why);
std::unique_ptr<RankingStore> FreshSqliteStore();

}  // namespace ragserver::testing
