#pragma once
// The drawing system: each frame it moves particle effects on, draws every world drawable
// through the active camera (letterboxed to its aspect), then the overlay drawers; at frame end
// it writes requested screenshots and presents. The interface system draws after it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/camera_view.h"
#include "engine/render/painter.h"
#include "engine/render/text_engine.h"
#include "engine/render/window.h"

namespace rd {

class Camera;
class World;

class Renderer : public System {
 public:
  using OverlayDrawer = std::function<void(Painter&)>;
  using ScreenshotDone = std::function<void(const std::string& error)>;  // "" on success

  Renderer(World& world, std::unique_ptr<Window> window, std::unique_ptr<TextEngine> text,
           std::string screenshotDir);
  ~Renderer() override;

  // Between the input pump (-50) and the interface (-40), so the world is drawn under it.
  int order() const override { return -45; }
  void Render() override;
  void EndFrame() override;

  Window& window() { return *window_; }
  Painter& painter() { return painter_; }
  TextEngine* text() { return text_.get(); }
  // The first active camera, or null (then a default view at the origin is used).
  Camera* camera() const;
  CameraView view() const;

  // Drawn after the world, in the order added, in screen pixels.
  int AddOverlay(OverlayDrawer drawer);
  void RemoveOverlay(int id);

  // Writes a PNG at the end of this frame, after everything is drawn and before presenting. A
  // relative path goes into the screenshot folder; ".png" is added when missing.
  void RequestScreenshot(const std::string& path, ScreenshotDone done = {});
  std::string ScreenshotPath(const std::string& name) const;

  // Off: frames go undrawn and unpresented while the world still moves on, all but those a
  // screenshot is asked for (scripted headless runs go faster this way).
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  bool drawEveryFrame() const { return drawEveryFrame_; }

  // Draws the world and overlays now (Render without the particle step).
  void DrawWorld();

 private:
  World& world_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<TextEngine> text_;
  Painter painter_;
  std::string screenshotDir_;
  std::vector<std::pair<int, OverlayDrawer>> overlays_;
  int nextOverlay_ = 1;
  std::vector<std::pair<std::string, ScreenshotDone>> shots_;
  bool drawEveryFrame_ = true;
  float unseenSeconds_ = 0;  // game time the animated drawables have not been moved through
};

}  // namespace rd
