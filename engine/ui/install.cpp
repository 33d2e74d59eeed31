
/*
 * Builds the presentation side of a world and wires its parts together through callbacks. The
 * renderer comes first because input needs its window and the interface system its painter. Input
 * passes window events and the fullscreen toggle back to that window, and the system service's
 * toasts are routed to the on-screen Toast. It also registers a gallery section that captures the
 * widget test scene.
 */
#include "engine/app/platform.h"
#include "engine/audio/install.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/gallery.h"
#include "engine/render/install.h"
#include "engine/render/renderer.h"
#include "engine/services/services.h"
#include "engine/ui/test_screen.h"
#include "engine/ui/save_problem_notice.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui_system.h"

namespace rd {

namespace {

// The widget test screen with a toast over it, for review.
void RunWidgetsSection(Gallery& gallery) {
  World& world = gallery.world();
  RegisterUiTestScene(world);
  world.LoadScene("UiTest");
  world.Frame(0.02f);
  Toast::Show(world, "A toast: bottom centre, two seconds");
  gallery.Capture("widgets", 3);
}

}  // namespace

bool InstallPresentation(World& world, const PlatformOptions& options) {
  Renderer* renderer = InstallRender(world, options);
  // Without a renderer nothing below can be wired, so this stops before audio, input or interface
  // are added.
  if (!renderer) return false;
  InstallAudio(world, options);
  auto* input = world.AddSystem<Input>(world, renderer->window().size(), !options.headless);
  Window& window = renderer->window();
  // The handlers hold the window by reference, so it must outlive any call to them; the toast
  // handler below holds the world the same way.
  input->onWindowEvent = [&window](const SDL_Event& e) { window.HandleEvent(e); };
  input->onToggleFullscreen = [&window] { window.ToggleFullscreen(); };
  world.AddSystem<UiSystem>(world)->SetPainter(&renderer->painter());
  RegisterGallerySection("widgets", RunWidgetsSection);
  Services::Of(world).system().SetToastHandler([&world](const std::string& text) { Toast::Show(world, text); });
  world.AddSystem<SaveProblemNotice>(world);
  return true;
}

}  // namespace rd
