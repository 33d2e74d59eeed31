/*
 * Draws the pictures of the "sprites" gallery section: each atlas sprite alone, then all of them
 * on grid pages, then one sheet of shapes and one of text. Single pictures and grid cells share
 * DrawFramed, which works out its scale and caption from the cell it is given. Positions on the
 * two sample sheets are fixed numbers, so moving one item means checking its neighbours.
 */
#include "engine/render/sample_sheets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/gallery.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_drawing.h"

namespace rd {

namespace {

constexpr Color kInk = Color::Rgb(0x1b1f27);
constexpr Color kBlue = Color::Rgb(0x2f7fff);
constexpr Color kRed = Color::Rgb(0xff4040);

// One sprite fitted into a cell with a margin, its box centred, its pivot marked.
void DrawFramed(Painter& p, const Sprite& sprite, Rect cell) {
  // The 30 taken off the height is the caption's strip, and 0.8 leaves the margin. A sprite of 2 x
  // 1 in a cell of 200 x 180 gets min(200, 150) * 0.8 / 2 = 60 pixels per unit.
  float scale = std::min(cell.w, cell.h - 30) * 0.8f / std::max(sprite.size.x, sprite.size.y);
  Vec2 centre = cell.center() + Vec2{0, 12};
  Vec2 pivot = sprite.PivotPoint();
  // Applied from right to left: shift by the pivot, scale with y turned up, move to the centre.
  // The sprite's origin so lands at centre + (pivot.x, -pivot.y) * scale, where the red dot is
  // drawn below.
  p.PushTransform(Affine::Translate(centre) * Affine::Scale({scale, -scale}) * Affine::Translate(pivot));
  DrawSprite(p, sprite);
  p.PopTransform();
  Vec2 at = centre + Vec2{pivot.x, -pivot.y} * scale;
  p.FillCircle(at, 4, Fill::Solid(kRed), {1.5f, Color::Rgb(0xffffff)});
  TextStyle caption{int(std::clamp(cell.h / 24, 14.f, 24.f)), kInk, HAlign::kCenter, VAlign::kTop};
  // Names are shown as written, even if they hold something that looks like a tag.
  caption.markup = false;
  p.DrawText(sprite.name, {cell.x, cell.y + 4, cell.w, 30}, caption);
}

// Every sprite on pages of a grid, for a quick look at the whole atlas.
void DrawSheets(Gallery& g, const SpriteAtlas& atlas) {
  constexpr int kCols = 6, kRows = 4;
  std::vector<std::string> names = atlas.names();
  // A page takes 24 names, so 50 names make three pages, starting at 0, 24 and 48, with two
  // sprites on the last.
  for (size_t first = 0, page = 1; first < names.size(); first += kCols * kRows, ++page) {
    // The lambda refers to the loop's own variables, so it has to run before Draw returns.
    g.Draw("sheet_" + std::to_string(page), [&](Painter& p) {
      Vec2 out = p.outputSize();
      Vec2 cell{out.x / kCols, out.y / kRows};
      for (size_t i = first; i < std::min(names.size(), first + kCols * kRows); ++i) {
        size_t k = i - first;
        Rect r{float(k % kCols) * cell.x, float(k / kCols) * cell.y, cell.x, cell.y};
        // Only the top and right edges are drawn; the left and bottom ones come from the
        // neighbouring cells.
        p.StrokePolyline(std::vector<Vec2>{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}}, 1,
                         Color::Rgb(0xc4cad4));
        DrawFramed(p, *atlas.Find(names[i]), r);
      }
    });
  }
}

void DrawShapes(Painter& p) {
  Outline ink{5, kInk};
  TextStyle title{40, kInk, HAlign::kLeft, VAlign::kTop, true};
  p.DrawText("Shapes, gradients, outlines, lines", {40, 24, 1200, 60}, title);
  Vec2 star[10];
  // Ten points 36 degrees apart, switching between radius 95 and 40, make five tips; y runs down,
  // so the first one points up.
  for (int i = 0; i < 10; ++i) star[i] = Rotate({0, i % 2 ? -40.f : -95.f}, float(i) * kPi / 5) + Vec2{140, 220};
  p.FillPolygon(star, Fill::Solid(Color::Rgb(0xffc83d)), ink);
  p.FillCircle({360, 220}, 90, Fill::Linear({360, 130}, Color::Rgb(0x8fd3ff), {360, 310}, kBlue), ink);
  p.FillCapsule({500, 170}, {640, 270}, 45, Fill::Solid(kRed), ink);
  p.FillRoundedRect({720, 130, 220, 180}, 36,
                    Fill::Linear({720, 130}, Color::Rgb(0x7ee081), {940, 310}, Color::Rgb(0x1f8a4c)), ink);
  p.FillRect({990, 130, 180, 180}, Fill::Solid(Color::Rgb(0xd0d6e0)), ink);
  p.FillRadial({990, 130, 180, 180}, 0.68f, 0, true, Fill::Solid(Color::Rgb(0xff9a3d)));
  Vec2 zig[] = {{60, 520}, {200, 400}, {340, 520}, {480, 400}, {620, 520}};
  p.StrokePolyline(zig, 26, kInk);
  // The same zigzag at 16 over 26 leaves a dark rim of 5 on both sides.
  p.StrokePolyline(zig, 16, Color::Rgb(0xffc83d), kRed);
  Vec2 wave[40];
  for (int i = 0; i < 40; ++i) wave[i] = {700.f + float(i) * 12, 460 + 50 * std::sin(float(i) * 0.35f)};
  p.StrokePolyline(wave, 10, kBlue);
  for (int i = 0; i < 6; ++i) p.StrokeCircle({120.f + float(i) * 180, 640}, 50, 1.f + float(i) * 3, kInk);
  Vec2 hair[] = {{60, 700}, {1200, 690}};
  // Thinner than a pixel and slightly sloped, to show how fine strokes come out.
  p.StrokePolyline(hair, 0.5f, kInk);
}

void DrawScripts(Painter& p) {
  TextStyle big{44, kInk, HAlign::kLeft, VAlign::kTop, true};
  TextStyle body{34, kInk, HAlign::kLeft, VAlign::kTop};
  p.DrawText("Text in several scripts", {40, 24, 1200, 60}, big);
  // Together the lines use every value of Script; the Arabic one also holds digits, and the Greek
  // one changes script midway.
  const char* lines[] = {
      "Latin: The quick brown fox jumps over the lazy dog 0123456789",
      "Кириллица: Съешь же ещё этих мягких французских булок",
      "Tiếng Việt: Trời hôm nay đẹp quá, chúng ta đi chơi nhé!",
      "العربية: مرحبا بك في اللعبة 2026",
      "Ελληνικά: Γειά σου κόσμε · ไทย: สวัสดีครับ · हिन्दी: नमस्ते",
      "中文 日本語 한국어: 你好 こんにちは 안녕하세요",
      "Markup: <size=48>big</size> <color=#2f7fff>blue</color> <color=#ff4040>red</color> normal",
  };
  float y = 110;
  for (const char* line : lines) {
    p.DrawText(line, {40, y, 1200, 60}, body);
    // Seven steps of 62 from 110 end at 544, just above the box at 560.
    y += 62;
  }
  TextStyle wrapped{28, kInk, HAlign::kCenter, VAlign::kMiddle};
  wrapped.wrap = true;
  p.FillRoundedRect({780, 560, 440, 130}, 20, Fill::Solid(Color::Rgb(0xffffff)), {3, kInk});
  p.DrawText("Centred text that wraps inside its box when it is too long", {800, 560, 400, 130}, wrapped);
}

void RunSpritesSection(Gallery& g) {
  const SpriteAtlas& atlas = SpriteAtlas::Global();
  for (const std::string& name : atlas.names()) {
    g.Draw("sprite_" + name, [&](Painter& p) {
      Vec2 out = p.outputSize();
      DrawFramed(p, *atlas.Find(name), {0, 0, out.x, out.y});
    });
  }
  DrawSheets(g, atlas);
  g.Draw("samples_shapes", DrawShapes);
  g.Draw("samples_text", DrawScripts);
}

}  // namespace

void RegisterRenderGallery() { RegisterGallerySection("sprites", RunSpritesSection); }

}  // namespace rd
