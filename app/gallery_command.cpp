// `ragduel gallery --out DIR [--what SECTION]`: writes review pictures of every registered
// gallery section (sprites, and arenas, weapons, characters, screens as the game adds them),
// headless.
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/game_modules.h"
#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/gallery.h"
#include "engine/render/install.h"
#include "engine/render/renderer.h"
#include "engine/render/sample_sheets.h"
#include "game/core/game_setup.h"

namespace {

std::string SectionNames() {
  std::string names;
  for (auto& [name, section] : rd::GallerySections()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace

int GalleryCommand(const rd::Args& args) {
  auto out = args.Get("out");
  if (!out || out->empty()) {
    rd::Log(rd::LogLevel::kError, "ragduel gallery", "--out DIR is required");
    return 2;
  }
  rd::PlatformOptions options;
  options.headless = true;
  rd::World world;
  if (!rd::InstallServices(world, options) || !rd::InstallPresentation(world, options) ||
      !rd::InstallPhysics(world, options))
    return 1;
  rd::Renderer* renderer = world.GetSystem<rd::Renderer>();
  if (!renderer) renderer = rd::InstallRender(world, options);
  if (!renderer) return 1;
  rd::RegisterRenderGallery();
  // The game's sections come with its install; without its data the engine's sheets still work.
  if (!game::InstallGame(world) || !InstallGameModules(world, options.lang))
    rd::Log(rd::LogLevel::kWarning, "ragduel gallery", "the game did not load whole; some sections may be missing");

  std::string what = args.Get("what", "");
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
