/*
 * Sets up drawing for a world in a fixed order: sprites, window, text engine, then the renderer,
 * which takes over the window and text engine and joins the world as a system. Sprite errors are
 * only logged, while failing to create the window or text engine ends in null. The platform
 * overload builds on the first and adds rigs only once a renderer exists.
 */
#include "engine/core/assets_dir.h"
#include "engine/render/install.h"

#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/rig_install.h"
#include "engine/render/sprite_atlas.h"

namespace rd {

Renderer* InstallRender(World& world, const RenderOptions& o) {
  if (!o.spriteDir.empty()) {
    std::vector<std::string> errors;
    SpriteAtlas::Global().LoadFolder(o.spriteDir, &errors);
    for (auto& e : errors) rd::Log(rd::LogLevel::kWarning, "render", "%s", e.c_str());
  }
  std::string error;
  auto window = Window::Create({o.width, o.height, o.headless}, &error);
  if (!window) {
    rd::Log(rd::LogLevel::kError, "render", "%s", error.c_str());
    return nullptr;
  }
  // Text is created on the window's SDL renderer, so the window must come first; if this fails,
  // returning destroys the window again.
  auto text = TextEngine::Create(window->renderer(), &error);
  if (!text) {
    rd::Log(rd::LogLevel::kError, "render", "%s", error.c_str());
    return nullptr;
  }
  return world.AddSystem<Renderer>(world, std::move(window), std::move(text), o.screenshotDir);
}

Renderer* InstallRender(World& world, const PlatformOptions& p) {
  std::string assets = AssetsPath();
  Renderer* renderer = InstallRender(world, RenderOptions{p.windowWidth, p.windowHeight, p.headless,
                                                          assets + "/sprites", p.screenshotDir});
  if (renderer) InstallRigs(assets + "/rigs");
  // Both flags are needed: noDraw with a visible window changes nothing here.
  if (renderer && p.headless && p.noDraw) renderer->SetDrawEveryFrame(false);
  return renderer;
}

}  // namespace rd
