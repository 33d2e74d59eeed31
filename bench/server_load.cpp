// A bounded load test of the reference web service on 127.0.0.1: 100k players in the ranking,
// several keep-alive clients sending get_online_new (a 50-entry board with the asker's place) and
// post_online_mode (a player's new totals). Prints requests per second and latency percentiles
// of each action on SQLite, and on PostgreSQL when an address is given:
//     bench_server_load [postgresql://...]
// The last line is the p99 of get_online_new on SQLite over a 100 ms budget.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/http_routes.h"
#include "server/ranking_store.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPlayers = 100000;
constexpr int kClients = 8;
constexpr int kRequestsPerClient = 400;

// Every player at once, in one statement, with varied figures.
std::string SeedSql(ragserver::SqlDialect dialect) {
  std::string numbers = dialect == ragserver::SqlDialect::kSqlite
                            ? "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < $1) "
                              "INSERT INTO players (user_id, name, country, online_total, online_win, max_round, "
                              "total_survival) SELECT "
                            : "INSERT INTO players (user_id, name, country, online_total, online_win, max_round, "
                              "total_survival) SELECT ";
  std::string from = dialect == ragserver::SqlDialect::kSqlite ? " FROM c" : " FROM generate_series(1, $1) AS n";
  return numbers +
         "'p' || n, 'Player ' || n, 'FR', (n * 7919) % 500 + 1, ((n * 7919) % 500 + 1) / 2, n % 60, n % 40" + from;
}

struct Figures {
  double rps = 0, p50 = 0, p99 = 0;
};

Figures Measure(int port, const std::function<std::string(int client, int i)>& body) {
  std::vector<std::vector<double>> latencies(kClients);
  auto start = Clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      for (int i = 0; i < kRequestsPerClient; ++i) {
        auto t0 = Clock::now();
        auto res = client.Post("/", body(c, i), "application/x-www-form-urlencoded");
        if (!res || res->status != 200) std::fprintf(stderr, "request failed\n");
        latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      }
    });
  for (auto& t : clients) t.join();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::sort(all.begin(), all.end());
  return {all.size() / seconds, all[all.size() / 2], all[std::min(all.size() - 1, all.size() * 99 / 100)]};
}

// The two actions against a store seeded with kPlayers; false when the store is not usable.
bool Run(const char* label, const std::string& db, Figures* board, Figures* post) {
  std::string error;
  auto store = ragserver::RankingStore::Open(ragserver::OpenSqlConnection(db, &error), &error);
  auto seeder = ragserver::OpenSqlConnection(db, &error);
  if (!store || !seeder || !store->Clear(&error) || !seeder->Query(SeedSql(store->dialect()), {int64_t{kPlayers}}, &error)) {
    std::fprintf(stderr, "%s: %s\n", label, error.c_str());
    return false;
  }
  // As the database's own maintenance would after a bulk load (PostgreSQL's autovacuum).
  std::string maintenance = store->dialect() == ragserver::SqlDialect::kSqlite ? "ANALYZE" : "VACUUM ANALYZE players";
  if (!seeder->Query(maintenance, {}, &error)) std::fprintf(stderr, "%s: %s\n", label, error.c_str());
  ragserver::ServiceContext context;
  context.store = store.get();
  httplib::Server server;
  ragserver::AddRoutes(server, context, nullptr);
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  *board = Measure(port, [](int c, int i) {
    return "action=get_online_new&count=50&userID=p" + std::to_string((c * 7777 + i * 131) % kPlayers + 1);
  });
  *post = Measure(port, [](int c, int i) {
    int total = 600 + i;
    return "action=post_online_mode&userID=p" + std::to_string((c * 9973 + i * 17) % kPlayers + 1) +
           "&total=" + std::to_string(total) + "&totalwin=" + std::to_string(total / 2) +
           "&top_weapon=3&top_character=char_captain";
  });
  server.stop();
  thread.join();
  std::printf("%-10s get_online_new   %8.0f req/s  p50 %6.2f ms  p99 %6.2f ms\n", label, board->rps, board->p50,
              board->p99);
  std::printf("%-10s post_online_mode %8.0f req/s  p50 %6.2f ms  p99 %6.2f ms\n", label, post->rps, post->p50,
              post->p99);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("%d players, %d clients x %d requests per action\n", kPlayers, kClients, kRequestsPerClient);
  std::string file = (std::filesystem::temp_directory_path() / "ragduel-bench-ranking.sqlite3").string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  Figures board, post;
  if (!Run("sqlite", file, &board, &post)) return 1;
  double sqliteP99 = board.p99;
  if (argc > 1) {
    Figures pgBoard, pgPost;
    Run("postgresql", argv[1], &pgBoard, &pgPost);
  }
  std::printf("RATIO server_board_p99_over_100ms %.3f\n", sqliteP99 / 100.0);
  return 0;
}
