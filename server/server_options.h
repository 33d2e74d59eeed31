#pragma once
// The reference server's command line: `ragduel server` and `ragduel-server` take the same.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ragserver {

struct ServerOptions {
  std::string db = "ranking.sqlite3";  // a SQLite file, or a postgresql:// address
  std::string host = "127.0.0.1";
  int port = 8080;                     // 0: any free port (see portFile)
  std::string portFile;                // the port actually bound is written here
  std::string country;                 // what get_countrycode answers
  uint64_t seed = 0;
  bool seeded = false;
  double maxSeconds = 0;               // 0: until stopped
  std::string requestLog;              // action, field names and status of each request
  bool help = false;
};

// Null, with the reason, on an unknown option or a bad value.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string* error);

extern const char* const kServerUsage;

}  // namespace ragserver
