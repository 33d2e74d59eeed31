// `ragduel prefs [--data-dir DIR] dump`: the saved preferences as one JSON object, read without
// writing anything (also from a read-only folder, and while a game runs on it).
#include <cstdio>

#include "app/commands.h"
#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/prefs_json.h"

int PrefsCommand(const rd::Args& args) {
  const auto& words = args.positional();
  if (words.size() != 2 || words[1] != "dump") {
    std::fprintf(stderr, "usage: ragduel prefs [--data-dir DIR] dump\n");
    return 2;
  }
  if (args.Has("data-dir") && args.Get("data-dir", "").empty()) {
    rd::Log(rd::LogLevel::kError, "ragduel", "--data-dir expects a folder, got \"\"");
    return 2;
  }
  std::string dataDir = rd::ResolveDataDir(args.Get("data-dir", ""));
  if (dataDir.empty()) {
    rd::Log(rd::LogLevel::kError, "ragduel", "no data folder: give --data-dir DIR");
    return 2;
  }
  std::string error;
  auto json = rd::DumpPrefsFolder(dataDir, &error);
  if (!json) {
    rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
    return 1;
  }
  std::printf("%s\n", json->c_str());
  return 0;
}
