// ragduel: play in a window (default), or one of the tool sub-commands.
#include <cstdio>
#include <algorithm>
#include <string>

#include "app/commands.h"
#include "engine/core/assets_dir.h"

namespace {

using Names = std::vector<std::string>;

const Names kFlags = {"headless", "no-draw", "offline", "fight", "autoplay", "two-player", "read-only",
                      "frame-by-frame", "help"};

struct Command {
  const char* name;
  int (*run)(const rd::Args&);
  Names options;  // the options it takes besides --help
  size_t words;   // the words it takes after its name
};

const Command kCommands[] = {
    {"play", PlayCommand,
     {"data-dir", "seed", "lang", "window", "headless", "no-draw", "script", "script-grace", "screenshot-dir",
      "service-url", "offline", "fight", "weapons", "arena", "ai-level", "two-player", "autoplay", "analytics-log",
      "ad-load-delay", "ad-video-seconds", "scene", "read-only", "assets"},
     0},
    {"sim", SimCommand, {"matches", "seed", "weapons", "arena", "ai-levels", "max-seconds", "jobs", "frame-by-frame", "assets"}, 0},
    {"prefs", PrefsCommand, {"data-dir", "assets"}, 1},
    {"gallery", GalleryCommand, {"out", "what", "assets"}, 0},
    {"check", CheckCommand, {"assets"}, 0},
};

// Every option some command takes a value for.
Names ValuedOptions() {
  Names valued;
  for (const Command& c : kCommands)
    for (const std::string& o : c.options)
      if (std::find(kFlags.begin(), kFlags.end(), o) == kFlags.end()) valued.push_back(o);
  return valued;
}

void PrintUsage() {
  std::puts(
      "usage: ragduel [options]            play in a window\n"
      "       ragduel sim [--matches N --seed S --weapons B,R --arena N --ai-levels L1,L2 --max-seconds T --jobs N --frame-by-frame]\n"
      "       ragduel prefs --data-dir DIR dump\n"
      "       ragduel gallery --out DIR [--what SECTION]\n"
      "       ragduel check                    load and cross-check every piece of content\n"
      "options: --data-dir DIR --read-only --seed N --lang CODE --window WxH --headless [--no-draw]\n"
      "         --script FILE [--script-grace S] --screenshot-dir DIR --service-url URL --offline\n"
      "         --fight [--weapons B,R --arena N --ai-level L --two-player] --autoplay\n"
      "every command: --assets DIR (the game's content; found beside the program by default)");
}

}  // namespace

int main(int argc, char** argv) {
  rd::Args args(argc, argv, kFlags, ValuedOptions());
  for (auto& e : args.errors()) std::fprintf(stderr, "ragduel: %s\n", e.c_str());
  if (!args.errors().empty()) return 2;
  if (args.Has("help")) {
    PrintUsage();
    return 0;
  }
  // Every command reads its content from here; by default it is found beside the program.
  if (auto assets = args.Get("assets")) rd::SetAssetsRoot(*assets);
  if (!rd::AssetsFound()) {
    std::fprintf(stderr, "ragduel: no game content (assets/catalogue/catalogue.json) in %s; use --assets DIR\n",
                 rd::AssetsPath().c_str());
    return 2;
  }
  const auto& words = args.positional();
  std::string name = words.empty() ? "play" : words[0];
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    if (std::string error = args.FirstNotIn(command.options); !error.empty()) {
      std::fprintf(stderr, "ragduel %s: %s\n", command.name, error.c_str());
      return 2;
    }
    if (words.size() > command.words + 1) {
      std::fprintf(stderr, "ragduel %s: unexpected \"%s\"\n", command.name, words[command.words + 1].c_str());
      return 2;
    }
    return command.run(args);
  }
  std::fprintf(stderr, "ragduel: unknown command \"%s\"\n", name.c_str());
  PrintUsage();
  return 2;
}
