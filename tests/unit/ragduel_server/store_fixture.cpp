/*
 * Supplies ranking stores to tests, backed by an SQLite file or by a PostgreSQL cluster that is
 * created on first request. The function-local static cluster runs initdb and pg_ctl once, and
 * later calls reuse its address or its failure reason. Its destructor stops the server at normal
 * program exit. Since PostgreSQL stores share that one cluster, each request clears the store
 * before handing it out.
 */
#include "tests/unit/ragduel_server/store_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace ragserver::testing {

namespace {

namespace fs = std::filesystem;

std::string PostgresBin() {
  std::error_code ec;
  fs::path root = "/usr/lib/postgresql";
  if (!fs::is_directory(root, ec)) return "";
  // Iteration order is unspecified, so with several versions installed any one that has initdb may
  // be chosen.
  for (const auto& version : fs::directory_iterator(root, ec))
    if (fs::exists(version.path() / "bin" / "initdb")) return (version.path() / "bin").string();
  return "";
}

// PostgreSQL refuses to run as root: as root, run its programs as the "postgres" user.
std::string AsServerUser(const std::string& command) {
  return geteuid() == 0 ? "runuser -u postgres -- " + command : command;
}

class Cluster {
 public:
  Cluster() {
    std::string bin = PostgresBin();
    if (bin.empty()) {
      why_ = "PostgreSQL server not installed";
      return;
    }
    dir_ = fs::temp_directory_path() / ("ragduel-pg-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // When the tests run as root, the postgres user must be able to create the data directory,
    // logs and socket here.
    fs::permissions(dir_, fs::perms::all);
    // Gives 20000 to 39999; pid 45678 yields 25678. With TCP off, the port only distinguishes the
    // Unix socket in dir_.
    port_ = 20000 + getpid() % 20000;
    std::string data = (dir_ / "data").string();
    std::string init = AsServerUser(bin + "/initdb -D " + data + " -A trust -U ragduel -E UTF8 --no-sync > " +
                                    (dir_ / "init.log").string() + " 2>&1");
    std::string start = AsServerUser(bin + "/pg_ctl -D " + data + " -w -l " + (dir_ / "server.log").string() +
                                     " -o \"-k " + dir_.string() + " -p " + std::to_string(port_) +
                                     " -c listen_addresses='' -c fsync=off\" start > /dev/null 2>&1");
    // The start command runs only if initdb succeeded.
    if (std::system(init.c_str()) != 0 || std::system(start.c_str()) != 0) {
      why_ = "the temporary PostgreSQL cluster did not start (see " + dir_.string() + ")";
      return;
    }
    // Set only after a successful start, so the destructor never stops a server that did not come
    // up.
    stop_ = AsServerUser(bin + "/pg_ctl -D " + data + " -m immediate stop > /dev/null 2>&1");
    address_ = "postgresql://ragduel@/postgres?host=" + dir_.string() + "&port=" + std::to_string(port_);
  }
  ~Cluster() {
    if (!stop_.empty()) std::system(stop_.c_str());
    std::error_code ec;
    // An empty address_ means startup failed, so the directory stays and its logs can be read.
    if (!address_.empty()) fs::remove_all(dir_, ec);
  }
  const std::string& address() const { return address_; }
  const std::string& why() const { return why_; }

 private:
  fs::path dir_;
  int port_ = 0;
  std::string address_, why_, stop_;
};

}  // namespace

std::string TemporaryPostgresAddress(std::string* why) {
  static Cluster cluster;
  *why = cluster.why();
  return cluster.address();
}

std::unique_ptr<RankingStore> FreshSqliteStore() {
  std::string error;
  std::string file = (fs::temp_directory_path() / ("ragduel-store-" + std::to_string(getpid()) + ".sqlite3")).string();
  // SQLite's side files go too, since a leftover write-ahead log must not meet a new database.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file + suffix);
  auto store = RankingStore::Open(OpenSqlConnection(file, &error), &error);
  EXPECT_TRUE(store) << error;
  return store;
}

std::unique_ptr<RankingStore> FreshStore(const std::string& name, std::string* why) {
  if (name == "sqlite") return FreshSqliteStore();
  std::string address = TemporaryPostgresAddress(why);
  if (address.empty()) return nullptr;
  std::unique_ptr<RankingStore> store = RankingStore::Open(OpenSqlConnection(address, why), why);
  // A store that cannot be cleared is dropped, so the caller gets null rather than old rows.
  if (store && !store->Clear(why)) store.reset();
  return store;
}

}  // namespace ragserver::testing
