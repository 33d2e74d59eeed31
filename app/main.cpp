// ragduel: play in a window (default), or one of the tool sub-commands.
#include <cstdio>
#include <algorithm>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/game_modules.h"
#include "engine/core/assets_dir.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "server/run_server.h"

namespace {

using Names = std::vector<std::string>;

const Names kFlags = {"headless", "no-draw", "offline", "fight", "autoplay", "two-player", "read-only",
                      "frame-by-frame", "help"};

struct Command {
  const char* name;
  int (*run)(const rd::Args&);
  Names options;  // the options it takes besides --help and the common ones
  size_t words;   // the words it takes after its name
};

const Command kCommands[] = {
    {"play", PlayCommand,
     {"data-dir", "seed", "lang", "window", "headless", "no-draw", "script", "script-grace", "screenshot-dir",
      "service-url", "offline", "social-user", "fight", "weapons", "arena", "ai-level", "two-player", "autoplay", "autoplay-level", "analytics-log",
      "ad-load-delay", "ad-video-seconds", "scene", "read-only", "now"},
     0},
    {"sim", SimCommand, {"matches", "seed", "weapons", "wings", "arena", "ai-levels", "max-seconds", "jobs", "frame-by-frame"}, 0},
    {"prefs", PrefsCommand, {"data-dir"}, 4},
    {"gallery", GalleryCommand, {"out", "what", "lang"}, 0},
    {"check", CheckCommand, {}, 0},
};

// Options every command takes besides its own.
const Names kCommonOptions = {"assets", "log-level"};

// Every option some command takes a value for.
Names ValuedOptions() {
  Names valued;
  for (const Command& c : kCommands)
    for (const std::string& o : c.options)
      if (std::find(kFlags.begin(), kFlags.end(), o) == kFlags.end()) valued.push_back(o);
  valued.insert(valued.end(), kCommonOptions.begin(), kCommonOptions.end());
  return valued;
}

// What a command accepts: its own options and the common ones.
Names OptionsOf(const Command& command) {
  Names options = command.options;
  options.insert(options.end(), kCommonOptions.begin(), kCommonOptions.end());
  return options;
}

// --log-level is read first, so that every later line (even a complaint about another option)
// already obeys it. False, having said why, for a name it does not know.
bool ApplyLogLevel(const rd::Args& args) {
  std::optional<std::string> name = args.Get("log-level");
  if (!name) return true;
  std::optional<rd::LogLevel> level = rd::ParseLogLevel(*name);
  if (!level) {
    rd::Log(rd::LogLevel::kError, "ragduel", "--log-level expects error, warning or info, got \"%s\"", name->c_str());
    return false;
  }
  rd::SetLogLevel(*level);
  return true;
}

void PrintUsage() {
  std::puts(
      "usage: ragduel [options]            play in a window\n"
      "       ragduel sim [--matches N --seed S --weapons B,R --wings B,R --arena N --ai-levels L1,L2 --max-seconds T --jobs N --frame-by-frame]\n"
      "       ragduel prefs --data-dir DIR dump | set KEY int|float|string VALUE | delete KEY\n"
      "       ragduel gallery --out DIR [--what SECTION] [--lang CODE|all]\n"
      "       ragduel check                    load and cross-check every piece of content\n"
      "       ragduel server [--db FILE|postgresql://... --port N|0 ...]   the game's web service (--help)\n"
      "options: --data-dir DIR --read-only --seed N --lang CODE --window WxH --headless [--no-draw]\n"
      "         --script FILE [--script-grace S] --screenshot-dir DIR --service-url URL --offline\n"
      "         --social-user NAME (sign in on this computer as NAME without asking)\n"
      "         --fight [--weapons B,R --arena N --ai-level L --two-player] --autoplay [--autoplay-level L]\n"
      "         --now YYYY-MM-DDTHH:MM:SS+HH:MM (the wall clock starts there)\n"
      "every command: --assets DIR (the game's content; found beside the program by default)\n"
      "               --log-level error|warning|info|debug (the lines it says on stderr; info by default)");
}

}  // namespace

int main(int argc, char** argv) {
  // The web service reads its own options, the same as ragduel-server, and needs no content.
  if (argc > 1 && std::string(argv[1]) == "server")
    return ragserver::ServerMain(std::vector<std::string>(argv + 2, argv + argc));
  rd::Args args(argc, argv, kFlags, ValuedOptions());
  if (!ApplyLogLevel(args)) return 2;
  for (auto& e : args.errors()) rd::Log(rd::LogLevel::kError, "ragduel", "%s", e.c_str());
  if (!args.errors().empty()) return 2;
  if (args.Has("help")) {
    PrintUsage();
    return 0;
  }
  // Every command reads its content from here; by default it is found beside the program.
  if (auto assets = args.Get("assets")) rd::SetAssetsRoot(*assets);
  if (!rd::AssetsFound()) {
    rd::Log(rd::LogLevel::kError, "ragduel",
            "no game content (assets/catalogue/catalogue.json) in %s; use --assets DIR", rd::AssetsPath().c_str());
    return 2;
  }
  const auto& words = args.positional();
  std::string name = words.empty() ? "play" : words[0];
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    std::string speaker = std::string("ragduel ") + command.name;
    if (std::string error = args.FirstNotIn(OptionsOf(command)); !error.empty()) {
      rd::Log(rd::LogLevel::kError, speaker, "%s", error.c_str());
      return 2;
    }
    if (words.size() > command.words + 1) {
      rd::Log(rd::LogLevel::kError, speaker, "unexpected \"%s\"", words[command.words + 1].c_str());
      return 2;
    }
    RegisterAllTypes(rd::ComponentRegistry::Global());
    return command.run(args);
  }
  rd::Log(rd::LogLevel::kError, "ragduel", "unknown command \"%s\"", name.c_str());
  PrintUsage();
  return 2;
}
