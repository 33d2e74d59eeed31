#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/render/radial_slice.h"
#include "engine/render/shape_paths.h"
#include "engine/render/text_engine.h"
#include "engine/render/triangulate.h"

namespace rd {

namespace {

constexpr float kEdgeFringe = 1.f;

Uint8 ToByte(float v) { return Uint8(Clamp01(v) * 255.f + 0.5f); }

// The pixels an outlined shape's fill is about to cover.
thread_local std::vector<Span> paintedOver;
// The capsules of a stroke's segments.
thread_local std::vector<std::vector<Vec2>> strokePieces;

// Edge pixels take one of a few coverage levels, so that SDL gets one call per level.
constexpr int kCoverageLevels = 8;

SDL_Color WithCoverage(SDL_Color c, float coverage) {
  int level = Clamp(int(coverage * kCoverageLevels), 1, kCoverageLevels - 1);
  return SDL_Color{c.r, c.g, c.b, Uint8(float(c.a) * ((float(level) + 0.5f) / kCoverageLevels))};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, TextEngine* text)
    : renderer_(renderer), text_(text), writer_(renderer) {}

Painter::~Painter() {
  for (auto& [id, texture] : pixelTextures_) SDL_DestroyTexture(texture);
}

Vec2 Painter::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {float(w), float(h)};
}

void Painter::PushTransform(const Affine& t) { transforms_.push_back(transforms_.back() * t); }
void Painter::PopTransform() {
  if (transforms_.size() > 1) transforms_.pop_back();
}
void Painter::PushTint(Color t) { tints_.push_back(tints_.back() * t); }
void Painter::PopTint() {
  if (tints_.size() > 1) tints_.pop_back();
}

void Painter::PushClip(Rect r) {
  Flush();
  clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
  const Rect& c = clips_.back();
  SDL_Rect sr{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.w)), int(std::ceil(c.h))};
  SDL_RenderSetClipRect(renderer_, &sr);
}

void Painter::PopClip() {
  if (clips_.empty()) return;
  Flush();
  clips_.pop_back();
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& c = clips_.back();
  SDL_Rect sr{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.w)), int(std::ceil(c.h))};
  SDL_RenderSetClipRect(renderer_, &sr);
}

void Painter::Clear(Color color) {
  Flush();
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  SDL_RenderClear(renderer_);
}

SDL_Color Painter::ToSdl(Color c) const {
  Color t = c * tints_.back();
  return {ToByte(t.r), ToByte(t.g), ToByte(t.b), ToByte(t.a)};
}

int Painter::CurveSegments(float screenRadius) const {
  // Enough segments that the flat pieces stay within a third of a pixel of the true curve.
  if (screenRadius <= 0.5f) return 8;
  float step = std::acos(std::max(-1.f, 1.f - 0.35f / screenRadius));
  return Clamp(int(std::ceil(2 * kPi / step)), 8, 96);
}

void Painter::AddTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                           SDL_Texture* texture) {
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  batch_.Append(vertices, indices);
}

void Painter::Flush() {
  if (RunRecording* r = writer_.recording(); r && !batch_.empty()) {
    if (batchTexture_) r->complete = false;
    else r->MeshToAddTo().Append(batch_.vertices, batch_.indices);
  } else if (!batch_.empty()) {
    SDL_RenderGeometry(renderer_, batchTexture_, batch_.vertices.data(), int(batch_.vertices.size()),
                       batch_.indices.data(), int(batch_.indices.size()));
    ++drawCalls_;
  }
  batch_.Clear();
}

void Painter::UseUntextured() {
  if (batchTexture_ != nullptr) {
    Flush();
    batchTexture_ = nullptr;
  }
}

void Painter::BeginRecording(RunRecording* into, SDL_Rect bounds) {
  Flush();
  into->Clear();
  into->bounds = bounds;
  writer_.StartRecording(into);
}

void Painter::EndRecording() {
  Flush();
  writer_.StopRecording();
}

void Painter::Replay(const RunRecording& recording, int dx, int dy) {
  SDL_Rect clip = ClipBounds();
  size_t runsFrom = 0;
  for (const RunRecording::Piece& piece : recording.pieces) {
    if (!piece.mesh) {
      Flush();
      writer_.ReplayFill(recording, runsFrom, piece.end, dx, dy, clip);
      runsFrom = piece.end;
      continue;
    }
    UseUntextured();
    const Mesh& m = recording.meshes[piece.end];
    batch_.Append(m.vertices, m.indices, {float(dx), float(dy)});
  }
}

// --- filled shapes

void Painter::FillContour(std::span<const Vec2> local, const Fill& fill, const Outline& outline,
                          bool convex) {
  if (local.size() < 3) return;
  const Affine& t = transform();
  std::vector<Vec2> screen(local.size());
  for (size_t i = 0; i < local.size(); ++i) screen[i] = t.Apply(local[i]);
  if (!fill.gradient) {
    FillSpans(screen, fill);
  } else {
    // Gradients with see-through colours stay as triangles: the runs would blend unevenly.
    bool opaque = tint().a >= 1 && fill.color.a >= 1 && fill.toColor.a >= 1;
    if (opaque) {
      FillSpans(screen, fill);
    } else {
      std::vector<SDL_Color> colors(local.size());
      for (size_t i = 0; i < local.size(); ++i) colors[i] = ToSdl(fill.At(local[i]));
      UseUntextured();
      if (convex) AddFan(batch_, screen, colors);
      else rd::AddTriangles(batch_, screen, colors, Triangulate(screen));
    }
  }
  bool outlined = outline.width > 0 && outline.color.a > 0;
  bool spansSoftened = !fill.gradient || (tint().a >= 1 && fill.color.a >= 1 && fill.toColor.a >= 1);
  if (antialias_ && !outlined && !spansSoftened) {
    UseUntextured();
    std::vector<SDL_Color> colors(fill.gradient ? local.size() : 1);
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = ToSdl(fill.At(local[i]));
    AddFringe(batch_, screen, colors, kEdgeFringe);
  }
  SDL_Color edge[] = {ToSdl(outline.color)};
  if (outlined) StrokeScreen(screen, outline.width * t.MeanScale(), edge, true);
}

bool Painter::CanLayerOutline(const Fill& fill, const Outline& outline) const {
  return outline.width > 0 && outline.color.a >= 1 && tint().a >= 1 && fill.color.a >= 1 &&
         (!fill.gradient || fill.toColor.a >= 1);
}

void Painter::FillLayered(const std::function<std::vector<Vec2>(float grow)>& path, const Fill& fill,
                          const Outline& outline) {
  // The outline colour fills the shape grown by half the outline, the fill the shape shrunk by
  // it: far fewer triangles than a stroke, and only the outer edge needs a soft fringe.
  float half = outline.width * 0.5f;
  std::vector<Vec2> outer = path(half), inner = path(-half);
  const Affine& t = transform();
  for (Vec2& p : outer) p = t.Apply(p);
  // The fill paints over the middle opaquely, so on large shapes the outline colour leaves it
  // out; on small ones the extra rectangles would cost more than the pixels saved.
  constexpr float kWorthCutting = 64;
  paintedOver.clear();
  if (inner.size() >= 3) {
    std::vector<Vec2> screen(inner.size());
    float left = 1e30f, right = -1e30f;
    for (size_t i = 0; i < inner.size(); ++i) {
      screen[i] = t.Apply(inner[i]);
      left = std::min(left, screen[i].x);
      right = std::max(right, screen[i].x);
    }
    if (right - left >= kWorthCutting) ScanPolygon(screen, ClipBounds(), &paintedOver);
  }
  if (outer.size() >= 3) FillSpans(outer, Fill::Solid(outline.color), paintedOver);
  bool smooth = antialias_;
  antialias_ = false;
  if (!inner.empty()) FillContour(inner, fill, {}, true);
  antialias_ = smooth;
}

SDL_Rect Painter::ClipBounds() const {
  if (RunRecording* r = writer_.recording()) return r->bounds;
  Vec2 out = outputSize();
  SDL_Rect all{0, 0, int(out.x), int(out.y)};
  if (clips_.empty()) return all;
  const Rect& c = clips_.back();
  SDL_Rect r{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.w)), int(std::ceil(c.h))};
  SDL_Rect both;
  return SDL_IntersectRect(&all, &r, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

void Painter::FillSpans(std::span<const Vec2> screen, const Fill& fill, std::span<const Span> skip) {
  Flush();  // what was batched before lies underneath
  std::vector<CoverageRun>& runs = runs_;
  if (antialias_) {
    ScanCoverage(screen, ClipBounds(), &runs);
  } else {
    ScanPolygon(screen, ClipBounds(), &spans_);
    runs.clear();
    for (const Span& s : spans_) runs.push_back({s.y, s.x0, s.x1, 1.f});
  }
  if (!skip.empty()) CutOut(&runs, skip);
  if (runs.empty()) return;
  bool seeThrough = tint().a < 1 || fill.color.a < 1 || (fill.gradient && fill.toColor.a < 1);
  if (!fill.gradient) {
    PutSolidRuns(runs, ToSdl(fill.color));
    return;
  }
  writer_.BeginFill();
  // Gradients: one colour per run when the colour does not change along a row, else short
  // pieces of a few pixels each.
  Affine toLocal = transform().Inverse();
  Vec2 axis = transform().ApplyVector(fill.to - fill.from);
  bool rowsFlat = std::fabs(axis.x) < 1e-3f * std::fabs(axis.y);
  int piece = rowsFlat ? 1 << 30 : 8;
  int rowOfColor = INT32_MIN;
  SDL_Color rowColor{};
  for (const CoverageRun& r : runs) {
    bool full = r.coverage >= 1;
    for (int x = r.x0; x < r.x1; x += piece) {
      int end = std::min(r.x1, x + piece);
      Vec2 centre{(float(x) + float(end)) * 0.5f, float(r.y) + 0.5f};
      if (!rowsFlat || rowOfColor != r.y) {
        rowColor = ToSdl(fill.At(toLocal.Apply(centre)));
        rowOfColor = r.y;
      }
      writer_.Put({r.y, x, end, full ? rowColor : WithCoverage(rowColor, r.coverage), seeThrough || !full});
    }
  }
  writer_.EndFill();
}

void Painter::PutSolidRuns(std::span<const CoverageRun> runs, SDL_Color color) {
  writer_.BeginFill();
  for (const CoverageRun& r : runs) {
    bool full = r.coverage >= 1;
    writer_.Put({r.y, r.x0, r.x1, full ? color : WithCoverage(color, r.coverage), color.a < 255 || !full});
  }
  writer_.EndFill();
}

void Painter::FillPolygon(std::span<const Vec2> points, const Fill& fill, const Outline& outline) {
  FillContour(points, fill, outline, false);
}

void Painter::FillRect(Rect r, const Fill& fill, const Outline& outline) {
  FillRoundedRect(r, 0, fill, outline);
}

void Painter::FillRoundedRect(Rect rect, float radius, const Fill& fill, const Outline& outline) {
  float scale = transform().MeanScale();
  auto path = [&](float grow) -> std::vector<Vec2> {
    Rect r{rect.x - grow, rect.y - grow, rect.w + 2 * grow, rect.h + 2 * grow};
    if (r.empty()) return {};
    // A square corner stays square when grown; a round one grows with it.
    float rad = radius > 0 ? std::max(radius + grow, 0.f) : 0.f;
    return RoundedRectPath(r, rad, CurveSegments(rad * scale));
  };
  if (CanLayerOutline(fill, outline)) FillLayered(path, fill, outline);
  else FillContour(path(0), fill, outline, true);
}

void Painter::FillCircle(Vec2 center, float radius, const Fill& fill, const Outline& outline) {
  if (radius <= 0) return;
  float scale = transform().MeanScale();
  auto path = [&](float grow) -> std::vector<Vec2> {
    float r = radius + grow;
    return r > 0 ? CirclePath(center, r, CurveSegments(r * scale)) : std::vector<Vec2>{};
  };
  if (CanLayerOutline(fill, outline)) FillLayered(path, fill, outline);
  else FillContour(path(0), fill, outline, true);
}

void Painter::FillCapsule(Vec2 a, Vec2 b, float radius, const Fill& fill, const Outline& outline) {
  if (radius <= 0) return;
  float scale = transform().MeanScale();
  auto path = [&](float grow) -> std::vector<Vec2> {
    float r = radius + grow;
    return r > 0 ? CapsulePath(a, b, r, CurveSegments(r * scale)) : std::vector<Vec2>{};
  };
  if (CanLayerOutline(fill, outline)) FillLayered(path, fill, outline);
  else FillContour(path(0), fill, outline, true);
}

void Painter::FillRadial(Rect rect, float amount, float startDegrees, bool clockwise,
                         const Fill& fill) {
  amount = Clamp01(amount);
  if (amount <= 0 || rect.empty()) return;
  if (amount >= 1) {
    FillRect(rect, fill);
    return;
  }
  std::vector<Vec2> pts = RadialSlice(rect, amount, startDegrees, clockwise);
  bool keep = antialias_;
  antialias_ = false;  // a fringe would smear the slice's straight inner edges
  FillContour(pts, fill, {}, true);
  antialias_ = keep;
}

// --- lines

void Painter::StrokeScreen(std::span<const Vec2> screen, float width,
                           std::span<const SDL_Color> colors, bool closed) {
  // A wide opaque straight line is a capsule filled as pixel runs: SDL's software renderer
  // blends big triangles pixel by pixel, and a backdrop strip can be far wider than the screen.
  constexpr float kWideLine = 64;
  auto opaque = [](SDL_Color c) { return c.a == 255; };
  if (!closed && screen.size() == 2 && width >= kWideLine && std::all_of(colors.begin(), colors.end(), opaque) &&
      Distance(screen[0], screen[1]) > 0) {
    auto fromSdl = [](SDL_Color c) { return Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, 1}; };
    // The colours are tinted already: draw them in screen space as they are.
    transforms_.push_back(Affine{});
    tints_.push_back(Color{});
    FillCapsule(screen[0], screen[1], width * 0.5f,
                Fill::Linear(screen[0], fromSdl(ColorAt(colors, 0)), screen[1], fromSdl(ColorAt(colors, 1))));
    tints_.pop_back();
    transforms_.pop_back();
    return;
  }
  auto sameColor = [&](SDL_Color c) {
    SDL_Color first = colors[0];
    return c.r == first.r && c.g == first.g && c.b == first.b && c.a == first.a;
  };
  if (!colors.empty() && std::all_of(colors.begin(), colors.end(), sameColor)) {
    StrokeSpans(screen, width, colors[0], closed);
    return;
  }
  UseUntextured();
  StrokeOptions o{width, closed, antialias_, CurveSegments(width * 0.5f)};
  AddStroke(batch_, screen, colors, o);
}

// A line of one colour is filled as pixel runs, like the shapes, rather than handed to SDL's
// triangle rasteriser, which costs a fighter's outlines more than all its fills: each segment
// is a capsule (so caps and joins come out round), and their union is scanned at once, so a
// pixel two segments share is written once.
void Painter::StrokeSpans(std::span<const Vec2> screen, float width, SDL_Color color, bool closed) {
  if (screen.empty() || width <= 0 || color.a == 0) return;
  Flush();  // what was batched before lies underneath
  // Soft edges fade out over a fringe past the line's width, as shapes' edges do; the coverage
  // of such a fringe adds half of it on each side.
  float radius = width * 0.5f + (antialias_ ? kEdgeFringe * 0.5f : 0.f);
  int segments = CurveSegments(radius);
  size_t count = screen.size() == 1 ? 1 : (closed ? screen.size() : screen.size() - 1);
  strokePieces.resize(count);
  for (size_t i = 0; i < count; ++i)
    strokePieces[i] = CapsulePath(screen[i], screen[(i + 1) % screen.size()], radius, segments);
  // One segment is one capsule: the general scan, which sorts its edges by row, does it faster.
  if (count == 1) ScanCoverage(strokePieces[0], ClipBounds(), &runs_);
  else ScanConvexUnion(strokePieces, ClipBounds(), &runs_);
  if (!antialias_) {
    // Hard edges: a pixel is in when the line covers at least half of it.
    std::erase_if(runs_, [](const CoverageRun& r) { return r.coverage < 0.5f; });
    for (CoverageRun& r : runs_) r.coverage = 1;
  }
  PutSolidRuns(runs_, color);
}

void Painter::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  std::vector<Vec2> screen(points.size());
  for (size_t i = 0; i < points.size(); ++i) screen[i] = transform().Apply(points[i]);
  SDL_Color c[] = {ToSdl(color)};
  StrokeScreen(screen, width * transform().MeanScale(), c, closed);
}

void Painter::StrokePolyline(std::span<const Vec2> points, float width, Color start, Color end) {
  std::vector<Vec2> screen(points.size());
  std::vector<float> along(points.size(), 0.f);
  for (size_t i = 0; i < points.size(); ++i) {
    screen[i] = transform().Apply(points[i]);
    if (i > 0) along[i] = along[i - 1] + Distance(points[i], points[i - 1]);
  }
  float total = along.empty() ? 0.f : along.back();
  std::vector<SDL_Color> colors(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    colors[i] = ToSdl(Lerp(start, end, total > 0 ? along[i] / total : 0.f));
  StrokeScreen(screen, width * transform().MeanScale(), colors, false);
}

void Painter::StrokeCircle(Vec2 center, float radius, float width, Color color) {
  if (radius <= 0) return;
  auto path = CirclePath(center, radius, CurveSegments(radius * transform().MeanScale()));
  StrokePolyline(path, width, color, true);
}

// --- textures and text

void Painter::DrawPixels(uint64_t id, int width, int height, const uint8_t* rgba, Rect dst, Color tint) {
  // A few avatars are shown at a time; past this many kept textures, start over.
  constexpr size_t kKeptTextures = 32;
  auto it = pixelTextures_.find(id);
  if (it == pixelTextures_.end()) {
    if (!renderer_ || width <= 0 || height <= 0 || !rgba) return;
    if (pixelTextures_.size() >= kKeptTextures) {
      Flush();
      for (auto& [oldId, texture] : pixelTextures_) SDL_DestroyTexture(texture);
      pixelTextures_.clear();
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    it = pixelTextures_.emplace(id, texture).first;
  }
  DrawTexture(it->second, dst, tint);
}

void Painter::DrawTexture(SDL_Texture* texture, Rect dst, Color tint, const SDL_Rect* src) {
  if (!texture) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (src) {
    u0 = float(src->x) / float(tw);
    v0 = float(src->y) / float(th);
    u1 = float(src->x + src->w) / float(tw);
    v1 = float(src->y + src->h) / float(th);
  }
  const Affine& t = transform();
  SDL_Color c = ToSdl(tint);
  if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
    // Upright and unmirrored: a plain copy, which SDL's software renderer blits far faster
    // than it maps a textured triangle.
    if (RunRecording* r = writer_.recording()) {
      r->complete = false;
      return;
    }
    Flush();
    Vec2 p = t.Apply({dst.x, dst.y});
    SDL_FRect to{p.x, p.y, dst.w * t.a, dst.h * t.d};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, src, &to);
    return;
  }
  auto vertex = [&](float x, float y, float u, float v) {
    Vec2 p = t.Apply({x, y});
    return SDL_Vertex{{p.x, p.y}, c, {u, v}};
  };
  SDL_Vertex quad[] = {vertex(dst.x, dst.y, u0, v0), vertex(dst.right(), dst.y, u1, v0),
                       vertex(dst.right(), dst.bottom(), u1, v1), vertex(dst.x, dst.bottom(), u0, v1)};
  int idx[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(quad, idx, texture);
}

Vec2 Painter::MeasureText(std::string_view utf8, const TextStyle& style) {
  if (!text_) return {};
  float scale = std::max(transform().MeanScale(), 1e-3f);
  return text_->Layout(utf8, style, scale, 0).size / scale;
}

void Painter::DrawText(std::string_view utf8, Rect box, const TextStyle& style) {
  if (!text_ || utf8.empty()) return;
  float scale = std::max(transform().MeanScale(), 1e-3f);
  TextLayout layout = text_->Layout(utf8, style, scale, style.wrap ? box.w * scale : 0);
  Vec2 size = layout.size / scale;
  float top = box.y;
  if (style.valign == VAlign::kMiddle) top = box.y + (box.h - size.y) * 0.5f;
  if (style.valign == VAlign::kBottom) top = box.bottom() - size.y;
  for (size_t i = 0; i < layout.pieces.size(); ++i) {
    const TextPiece& p = layout.pieces[i];
    float lineWidth = layout.lineWidths[size_t(layout.lineOfPiece[i])] / scale;
    float left = box.x;
    if (style.align == HAlign::kCenter) left = box.x + (box.w - lineWidth) * 0.5f;
    if (style.align == HAlign::kRight) left = box.right() - lineWidth;
    Rect dst{left + p.position.x / scale, top + p.position.y / scale, p.size.x / scale,
             p.size.y / scale};
    DrawTexture(p.texture, dst, p.color);
  }
}

}  // namespace rd
