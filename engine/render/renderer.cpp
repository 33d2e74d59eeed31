/*
 * Runs a frame in two halves. Render decides whether the frame is drawn at all, advances the
 * animated drawables and draws the world and overlays; EndFrame then flushes the painter, saves
 * requested screenshots and presents. Both halves go by the painter's skipped flag, which Render
 * sets first, so Render must come before EndFrame.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace rd {

// Members are set up in the order they are declared, so painter_ reads window_ and text_ after
// both have been moved in. The window must not be null.
Renderer::Renderer(World& world, std::unique_ptr<Window> window, std::unique_ptr<TextEngine> text,
                   std::string screenshotDir)
    : world_(world),
      window_(std::move(window)),
      text_(std::move(text)),
      painter_(window_->renderer(), text_.get()),
      screenshotDir_(std::move(screenshotDir)) {
  painter_.SetTargetSurface(window_->surface());
}

// The text cache holds textures of the window's renderer: it must go first.
Renderer::~Renderer() { text_.reset(); }

Camera* Renderer::camera() const {
  for (Camera* c : world_.FindObjectsOfType<Camera>())
    if (c->enabled()) return c;
  return nullptr;
}

CameraView Renderer::view() const {
  Vec2 output = window_->size();
  if (Camera* c = camera()) return c->View(output);
  return CameraView{{}, 5, output};
}

void Renderer::Render() {
  painter_.SetFrameSkipped(!drawEveryFrame_ && shots_.empty());
  // Particles and rig animations move for the eye alone: an undrawn frame leaves them where they
  // are, and the next drawn frame moves them on by the time they missed, at most a moment of it
  // (more would only pour out a burst of sparks that had long died).
  constexpr float kLongestCatchUp = 0.25f;
  // Ten skipped frames of 0.1 s add up to one second, but the next drawn frame advances by 0.25 s
  // only.
  unseenSeconds_ = std::min(unseenSeconds_ + world_.time().deltaTime, kLongestCatchUp);
  if (painter_.frameSkipped()) return;
  for (AnimatedDrawable* d : world_.FindObjectsOfType<AnimatedDrawable>())
    if (d->enabled()) d->Advance(unseenSeconds_);
  unseenSeconds_ = 0;
  DrawWorld();
}

void Renderer::DrawWorld() {
  Camera* cam = camera();
  CameraView v = view();
  Rect viewport = v.viewport();
  Color background = cam ? cam->background : Color::Rgb(0x202830);
  Vec2 output = window_->size();
  // Half a pixel of slack keeps rounding from counting as a bar: a height of 719.7 in 720 fills
  // the output, 720 in 800 does not.
  bool bars = viewport.w < output.x - 0.5f || viewport.h < output.y - 0.5f;
  painter_.Clear(bars ? (cam ? cam->barColor : Color::Rgb(0x000000)) : background);
  if (bars) {
    // Without antialiasing the viewport's edge against the bars stays hard.
    painter_.SetAntialias(false);
    painter_.FillRect(viewport, Fill::Solid(background));
    painter_.SetAntialias(true);
  }

  std::vector<Drawable*> drawables;
  for (Drawable* d : world_.FindObjectsOfType<Drawable>())
    if (d->enabled()) drawables.push_back(d);
  // The layer decides first and the order within it second, so layer 0 with order 9 lies under
  // layer 1 with order 0. The sort is stable, so equal drawables keep the order they were found
  // in.
  std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable* a, const Drawable* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    return a->orderInLayer < b->orderInLayer;
  });
  DrawContext context{v, world_.time().time};
  // The clip is pushed before the world transform because the viewport is in screen pixels.
  painter_.PushClip(viewport);
  painter_.PushTransform(v.WorldToScreenTransform());
  for (Drawable* d : drawables) d->Draw(painter_, context);
  painter_.PopTransform();
  painter_.PopClip();
  for (auto& [id, drawer] : overlays_) drawer(painter_);
}

void Renderer::EndFrame() {
  // Flushed first, so that the screenshots hold everything drawn in this frame.
  painter_.Flush();
  for (auto& [path, done] : shots_) {
    std::string error;
    if (!window_->SaveScreenshot(path, &error)) rd::Log(rd::LogLevel::kError, "render", "%s", error.c_str());
    if (done) done(error);
  }
  // A request left in the list would be written again next frame and would keep frames from being
  // skipped.
  shots_.clear();
  if (!painter_.frameSkipped()) window_->Present();
  if (text_) text_->EndFrame();
}

int Renderer::AddOverlay(OverlayDrawer drawer) {
  overlays_.emplace_back(nextOverlay_, std::move(drawer));
  return nextOverlay_++;
}

void Renderer::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

std::string Renderer::ScreenshotPath(const std::string& name) const {
  std::filesystem::path p(name);
  // Another extension is kept and added to: "shot.jpg" becomes "shot.jpg.png".
  if (p.extension() != ".png") p += ".png";
  if (p.is_relative() && !screenshotDir_.empty()) p = std::filesystem::path(screenshotDir_) / p;
  return p.string();
}

void Renderer::RequestScreenshot(const std::string& path, ScreenshotDone done) {
  shots_.emplace_back(ScreenshotPath(path), std::move(done));
}

}  // namespace rd
