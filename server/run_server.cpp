/*
 * Starts the web service and sees it through to its stop. ServerMain parses the options, blocks
 * the stop signals, opens the store and the log, binds the port and only then announces it.
 * Requests are served on the calling thread, while a watch thread waits for a signal or the time
 * limit and stops the server. The two share an atomic flag, which also ends the watch when serving
 * stops by itself.
 */
#include "server/run_server.h"

#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "server/http_routes.h"
#include "server/server_options.h"

namespace ragserver {

namespace {

// Written beside itself and renamed, so a reader never sees half a number.
bool WritePortFile(const std::string& path, int port, std::string* error) {
  // The temporary name sits in the same directory, because a rename replaces the target in one
  // step only within one file system.
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << port << "\n";
    // Flushing here brings out write errors while they can still be reported; the block then
    // closes the stream before the rename.
    if (!out.flush()) {
      *error = "cannot write " + temporary;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) *error = "cannot write " + path + ": " + ec.message();
  return !ec;
}

// Appends one line per request. The mutex keeps lines from concurrent requests whole, and the
// flush makes each one readable at once.
class RequestLog {
 public:
  bool Open(const std::string& path) {
    // No path means no log: the stream stays closed and Write returns early.
    if (path.empty()) return true;
    out_.open(path, std::ios::app);
    return static_cast<bool>(out_);
  }
  void Write(const std::string& action, const std::string& fields, int status) {
    if (!out_.is_open()) return;
    std::lock_guard lock(mutex_);
    out_ << "action=" << (action.empty() ? "-" : action) << " fields=" << (fields.empty() ? "-" : fields)
         << " status=" << status << "\n";
    out_.flush();
  }

 private:
  std::ofstream out_;
  std::mutex mutex_;
};

// Stops the server on SIGINT or SIGTERM, or once maxSeconds have passed.
std::thread StartStopWatch(httplib::Server& server, const sigset_t& signals, double maxSeconds,
                           std::atomic<bool>& done) {
  // server and done are held by reference, so both must outlive the thread; ServerMain joins it
  // before they go out of scope.
  return std::thread([&server, signals, maxSeconds, &done] {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // A tenth of a second bounds how long the loop takes to notice done or the deadline.
    timespec tick{0, 100 * 1000 * 1000};
    while (!done) {
      // Gives the signal number when one arrived, and -1 on a timeout, which leads on to the
      // deadline check.
      if (sigtimedwait(&signals, nullptr, &tick) > 0) break;
      if (maxSeconds > 0 && std::chrono::steady_clock::now() >= deadline) break;
    }
    server.stop();
  });
}

}  // namespace

int ServerMain(const std::vector<std::string>& args) {
  std::string error;
  std::optional<ServerOptions> options = ParseServerOptions(args, &error);
  if (!options) {
    std::fprintf(stderr, "ragduel server: %s\n%s", error.c_str(), kServerUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kServerUsage, stdout);
    return 0;
  }
  // Signals wait for the stop watch; every thread started from here on inherits the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // sigtimedwait needs these signals blocked in every thread, otherwise their default action would
  // end the process.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::unique_ptr<RankingStore> store = RankingStore::Open(OpenSqlConnection(options->db, &error), &error);
  if (!store) {
    std::fprintf(stderr, "ragduel server: %s\n", error.c_str());
    return 1;
  }
  RequestLog requestLog;
  if (!requestLog.Open(options->requestLog)) {
    std::fprintf(stderr, "ragduel server: cannot write the request log %s\n", options->requestLog.c_str());
    return 1;
  }
  ServiceContext context;
  context.store = store.get();
  context.country = options->country;
  // The seeded flag lets --seed 0 count as a real seed, not as none given.
  context.random.seed(options->seeded ? options->seed : std::random_device{}());

  httplib::Server server;
  AddRoutes(server, context, [&requestLog](const std::string& action, const std::string& fields, int status) {
    requestLog.Write(action, fields, status);
  });
  // Both ways of binding end in one number, with failure as -1, so a single check covers them.
  int port = options->port == 0 ? server.bind_to_any_port(options->host.c_str())
                                : (server.bind_to_port(options->host.c_str(), options->port) ? options->port : -1);
  if (port <= 0) {
    std::fprintf(stderr, "ragduel server: cannot listen on %s:%d\n", options->host.c_str(), options->port);
    return 1;
  }
  // Has to wait for the bind, since with --port 0 the number is not known earlier.
  context.avatarBase = "http://" + options->host + ":" + std::to_string(port);
  if (!options->portFile.empty() && !WritePortFile(options->portFile, port, &error)) {
    std::fprintf(stderr, "ragduel server: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "ragduel server: serving http://%s:%d/ from %s\n", options->host.c_str(), port,
               store->dialect() == SqlDialect::kSqlite ? options->db.c_str() : "PostgreSQL");
  std::atomic<bool> done = false;
  std::thread watch = StartStopWatch(server, signals, options->maxSeconds, done);
  // Blocks until the server stops.
  bool served = server.listen_after_bind();
  // Lets the watch finish if serving ended without it; the join must follow, as destroying a
  // running std::thread terminates the program.
  done = true;
  watch.join();
  std::fprintf(stderr, "ragduel server: stopped\n");
  return served ? 0 : 1;
}

}  // namespace ragserver
