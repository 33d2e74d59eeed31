// `ragduel gallery --out DIR [--what SECTION] [--lang CODE|all]`: writes review pictures of every
// registered gallery section (sprites, arenas, weapons, characters, screens...), headless, in the
// language given; `--what screens --lang all` runs the screens once per shipped language, each in
// a program of its own (a language is chosen once per run).
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/game_modules.h"
#include "app/screens_gallery.h"
#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/gallery.h"
#include "engine/render/install.h"
#include "engine/render/renderer.h"
#include "engine/render/sample_sheets.h"
#include "engine/services/spawn_program.h"
#include "game/ads/ads_install.h"
#include "game/core/game_setup.h"

namespace {

std::string SectionNames() {
  std::string names;
  for (auto& [name, section] : rd::GallerySections()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// The screens section once per language, one child program each, one after the other.
int ScreensInEveryLanguage(const rd::Args& args, const std::string& out) {
  int failed = 0;
  for (const char* lang : kScreenLanguages) {
    std::error_code ec;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    std::vector<std::string> argv = {ec ? "/proc/self/exe" : self, "gallery", "--out", out, "--what", "screens", "--lang", lang};
    if (auto assets = args.Get("assets")) argv.insert(argv.end(), {"--assets", *assets});
    std::string error;
    pid_t child = rd::SpawnProgram(argv, &error);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      rd::Log(rd::LogLevel::kError, "ragduel gallery", "the screens in \"%s\" failed%s%s", lang, error.empty() ? "" : ": ",
                   error.c_str());
      ++failed;
    }
  }
  return failed ? 1 : 0;
}

}  // namespace

int GalleryCommand(const rd::Args& args) {
  auto out = args.Get("out");
  if (!out || out->empty()) {
    rd::Log(rd::LogLevel::kError, "ragduel gallery", "--out DIR is required");
    return 2;
  }
  std::string what = args.Get("what", "");
  std::string lang = args.Get("lang", "");
  if (lang == "all") {
    if (what != "screens") {
      rd::Log(rd::LogLevel::kError, "ragduel gallery", "--lang all is for --what screens");
      return 2;
    }
    return ScreensInEveryLanguage(args, *out);
  }
  rd::PlatformOptions options;
  options.headless = true;
  options.lang = lang;
  // Pictures of a fresh game: never the player's saves, and no lock on their folder, so galleries
  // run side by side and beside a game.
  options.noStore = true;
  rd::World world;
  if (!rd::InstallServices(world, options) || !rd::InstallPresentation(world, options) ||
      !rd::InstallPhysics(world, options))
    return 1;
  rd::Renderer* renderer = world.GetSystem<rd::Renderer>();
  if (!renderer) renderer = rd::InstallRender(world, options);
  if (!renderer) return 1;
  rd::RegisterRenderGallery();
  RegisterScreensGallery(lang);
  // The game's sections come with its install; without its data the engine's sheets still work.
  std::string error;
  if (!game::InstallGame(world) || !InstallGameModules(world, options.lang) ||
      !game::InstallAds(world, game::AdsInstallOptions{}, &error))
    rd::Log(rd::LogLevel::kWarning, "ragduel gallery", "the game did not load whole; some sections may be missing");

  if (!what.empty() && !rd::GallerySections().count(what)) {
    rd::Log(rd::LogLevel::kError, "ragduel gallery", "unknown section \"%s\" (known: %s)", what.c_str(),
            SectionNames().c_str());
    return 2;
  }
  rd::Gallery gallery(world, *renderer, *out);
  for (auto& [name, section] : rd::GallerySections()) {
    if (!what.empty() && name != what) continue;
    gallery.SetSection(name);
    section(gallery);
  }
  for (auto& e : gallery.errors()) rd::Log(rd::LogLevel::kError, "ragduel gallery", "%s", e.c_str());
  std::printf("gallery: %d pictures in %s\n", gallery.written(), out->c_str());
  return gallery.errors().empty() ? 0 : 1;
}
