// ragduel: play in a window (default), or one of the tool sub-commands.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/commands.h"

namespace {

const std::vector<std::string> kFlags = {"headless", "no-draw", "offline", "fight", "autoplay", "two-player", "read-only", "help"};

void PrintUsage() {
  std::puts(
      "usage: ragduel [options]            play in a window\n"
      "       ragduel prefs --data-dir DIR dump\n"
      "options: --data-dir DIR --seed N --lang CODE --window WxH --headless [--no-draw] --script FILE\n"
      "         --screenshot-dir DIR --service-url URL --offline --fight [--weapons B,R --arena N\n"
      "         --ai-level L --two-player] --autoplay");
}

}  // namespace

int main(int argc, char** argv) {
  rd::Args args(argc, argv, kFlags);
  for (auto& e : args.errors()) std::fprintf(stderr, "ragduel: %s\n", e.c_str());
  if (!args.errors().empty()) return 2;
  if (args.Has("help")) {
    PrintUsage();
    return 0;
  }
  const auto& words = args.positional();
  std::string command = words.empty() ? "play" : words[0];
  if (command == "play") return PlayCommand(args);
  if (command == "gallery") return GalleryCommand(args);
  if (command == "prefs") return PrefsCommand(args);
  if (command == "sim") return SimCommand(args);
  std::fprintf(stderr, "ragduel: unknown command \"%s\"\n", command.c_str());
  PrintUsage();
  return 2;
}
