#pragma once
// Puts the drawing system into a world: the window (or an off-screen target when headless),
// the fonts, and the sprite atlas read from the assets' sprites/ folder.
#include <string>

namespace rd {

class Renderer;
class World;
struct PlatformOptions;

struct RenderOptions {
  int width = 1280;
  int height = 720;
  bool headless = false;
  std::string spriteDir;       // empty: no sprites loaded
  std::string screenshotDir;
};

// Null, with the reason on stderr, when there is no window or the fonts are missing. Sprite
// data errors are printed and the good files are still used.
Renderer* InstallRender(World& world, const RenderOptions& options);
Renderer* InstallRender(World& world, const PlatformOptions& options);

class ComponentRegistry;

// The drawing components as prefabs name them (Camera, SpriteRenderer, LineRenderer, TextRenderer,
// ParticleEmitter, ClipAnimator, RigRenderer). Run once per registry: at start-up for the global one.
void RegisterRenderTypes(ComponentRegistry& types);

}  // namespace rd
