#pragma once
// Vector drawing on an SDL renderer: filled shapes with gradients and outlines, thick round-capped
// lines, radial fills, textures and text. Fills and lines of one colour are written as pixel
// runs (much faster than SDL's software triangles); see-through gradients and lines that change
// colour go through SDL_RenderGeometry in batches. Coordinates pass through the current transform (identity = screen pixels, y down),
// and edges get a one-pixel soft fringe so shapes look smooth without multisampling.
//
//   painter.PushTransform(Affine::Translate({100, 50}));
//   painter.FillCircle({0, 0}, 20, Fill::Solid(Color::Rgb(0x3060ff)), {3, Color{0, 0, 0, 1}});
//   painter.DrawText("Fight!", {0, 40, 200, 60}, TextStyle{.size = 48});
//   painter.PopTransform();
//   painter.Flush();  // before reading pixels or presenting
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/render/affine.h"
#include "engine/render/fill.h"
#include "engine/render/mesh.h"
#include "engine/render/rect.h"
#include "engine/render/run_writer.h"
#include "engine/render/span_fill.h"
#include "engine/render/text_style.h"

namespace rd {

class TextEngine;

class Painter {
 public:
  // text may be null: text calls then draw nothing and measure zero.
  Painter(SDL_Renderer* renderer, TextEngine* text);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  TextEngine* text() const { return text_; }
  // The drawing target's size in pixels.
  Vec2 outputSize() const;

  // --- state; every Push has its Pop
  void PushTransform(const Affine& t);  // composed after the current one
  void PopTransform();
  const Affine& transform() const { return transforms_.back(); }
  void PushTint(Color tint);            // multiplies every colour drawn (group fades)
  void PopTint();
  Color tint() const { return tints_.back(); }
  void PushClip(Rect screenPixels);     // nested clips intersect
  void PopClip();
  void SetAntialias(bool on) { antialias_ = on; }
  // Set by the renderer on frames it leaves undrawn, so the other drawers leave them too.
  void SetFrameSkipped(bool skipped) { frameSkipped_ = skipped; }
  bool frameSkipped() const { return frameSkipped_; }
  bool antialias() const { return antialias_; }

  void Clear(Color color);

  // --- filled shapes (coordinates in the current transform's space)
  void FillPolygon(std::span<const Vec2> points, const Fill& fill, const Outline& outline = {});
  void FillRect(Rect rect, const Fill& fill, const Outline& outline = {});
  void FillRoundedRect(Rect rect, float radius, const Fill& fill, const Outline& outline = {});
  void FillCircle(Vec2 center, float radius, const Fill& fill, const Outline& outline = {});
  void FillCapsule(Vec2 a, Vec2 b, float radius, const Fill& fill, const Outline& outline = {});
  // The part of rect swept from startDegrees (0 = up, growing clockwise on screen) through
  // amount * 360 degrees, the way a cooldown or a timer dial fills.
  void FillRadial(Rect rect, float amount, float startDegrees, bool clockwise, const Fill& fill);

  // --- lines: round caps and round joins; width in the transform's units
  void StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  // Colour blends from start to end along the line's length.
  void StrokePolyline(std::span<const Vec2> points, float width, Color start, Color end);
  void StrokeCircle(Vec2 center, float radius, float width, Color color);

  // --- textures: dst in the transform's space, src in texture pixels (null = whole texture)
  void DrawTexture(SDL_Texture* texture, Rect dst, Color tint = {}, const SDL_Rect* src = nullptr);
  // RGBA pixels (rows top to bottom) stretched over dst. The texture made of them is kept under
  // `id` for later frames: give each distinct picture its own id.
  void DrawPixels(uint64_t id, int width, int height, const uint8_t* rgba, Rect dst, Color tint = {});

  // --- text (UTF-8). Glyphs are rasterised at the size they appear on screen, so text under a
  // scaling transform stays sharp.
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style);
  void DrawText(std::string_view utf8, Rect box, const TextStyle& style);

  // The surface the renderer draws into, when it draws into memory: fills then write their
  // pixels into it directly, which is much faster than SDL's rectangle calls.
  void SetTargetSurface(SDL_Surface* surface) { writer_.SetSurface(surface); }

  // --- recording: until EndRecording, filled shapes are kept in `into` instead of drawn, in
  // screen pixels and unclipped (within into->bounds); anything else drawn meanwhile is left out
  // and marks the recording incomplete. Replay draws it moved by whole pixels, clipped as now.
  void BeginRecording(RunRecording* into, SDL_Rect bounds);
  void EndRecording();
  bool recording() const { return writer_.recording() != nullptr; }
  void Replay(const RunRecording& recording, int dx, int dy);
  // The clip in whole pixels (the output when nothing is pushed).
  SDL_Rect ClipBounds() const;

  // Sends the batched geometry to the renderer.
  void Flush();
  // Geometry calls sent since the last ResetStats (for benchmarks).
  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

  // The batch is public to the shape builders in this module, not to callers.
  void AddTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                    SDL_Texture* texture = nullptr);

 private:
  // Opaque insides are filled as runs of pixels; see span_fill.h. Pixels in skip are left out.
  void FillSpans(std::span<const Vec2> screen, const Fill& fill, std::span<const Span> skip = {});
  bool CanLayerOutline(const Fill& fill, const Outline& outline) const;
  void FillLayered(const std::function<std::vector<Vec2>(float grow)>& path, const Fill& fill,
                   const Outline& outline);
  void StrokeScreen(std::span<const Vec2> screen, float width, std::span<const SDL_Color> colors,
                    bool closed);
  void StrokeSpans(std::span<const Vec2> screen, float width, SDL_Color color, bool closed);
  // One fill's runs in one colour, the edge ones see-through by their coverage.
  void PutSolidRuns(std::span<const CoverageRun> runs, SDL_Color color);
  void UseUntextured();
  void FillContour(std::span<const Vec2> local, const Fill& fill, const Outline& outline,
                   bool convex);
  int CurveSegments(float radius) const;
  SDL_Color ToSdl(Color c) const;

  SDL_Renderer* renderer_;
  TextEngine* text_;
  std::vector<Affine> transforms_{Affine{}};
  std::vector<Color> tints_{Color{}};
  std::vector<Rect> clips_;
  bool antialias_ = true;
  bool frameSkipped_ = false;
  Mesh batch_;
  std::vector<Span> spans_;
  std::vector<CoverageRun> runs_;
  RunWriter writer_;
  SDL_Texture* batchTexture_ = nullptr;
  std::map<uint64_t, SDL_Texture*> pixelTextures_;  // DrawPixels' textures by picture id
  int drawCalls_ = 0;
};

}  // namespace rd
