/*
 * Paints the whole picture anew on each draw from the unscaled time, with no state kept between
 * frames. The layers go back to front: sky, sun, hills, ground, fighters and the spark of a clash.
 * Positions are written in design units and turned into pixels by Frame, while the sky and ground
 * take the full width of the rectangle.
 */
#include "game/ads/house_ad_art.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "game/ads/ad_widgets.h"

namespace game {

namespace {

using rd::Color;
using rd::Fill;
using rd::Vec2;

using ad_widgets::kInk;
const Color kBlue = Color::Rgb(0x3d7bff);
const Color kRed = Color::Rgb(0xff4d4d);
const Color kSteel = Color::Rgb(0xe8eef7);

struct Frame {
  rd::Rect rect;
  float s;  // pixels per unit of the 1000 x 440 design
  Vec2 At(float x, float y) const { return {rect.x + x * s, rect.y + y * s}; }
};

// `width` is the full thickness: half of it is the capsule's radius, a quarter the outline.
void Limb(rd::Painter& p, Vec2 a, Vec2 b, float width, Color color) {
  p.FillCapsule(a, b, width * 0.5f, Fill::Solid(color), {width * 0.25f, kInk});
}

// A fighter standing at `foot`, facing `dir` (+1 right, -1 left), sword raised by `swing` radians.
void Fighter(rd::Painter& p, const Frame& f, Vec2 foot, float dir, float swing, float bob, Color team) {
  float s = f.s;
  // Y grows downwards, so negative offsets go up. `bob` is already in pixels and moves everything
  // but the feet, so the legs stretch with it.
  Vec2 hip = foot + Vec2{0, -95 * s + bob};
  Vec2 neck = hip + Vec2{8 * dir * s, -85 * s};
  Vec2 head = neck + Vec2{4 * dir * s, -34 * s};
  Vec2 hand = neck + Vec2{52 * dir * s, 28 * s};
  // At rest the blade points up and forward at -1.1 radians. A swing of 0.9 brings it down to
  // -0.2, almost level; -0.9 takes it back past the vertical to -2.0.
  float blade = -1.1f + swing;
  Vec2 tip = hand + Vec2{std::cos(blade) * dir, std::sin(blade)} * (120 * s);
  Limb(p, hip, foot + Vec2{-26 * s, 0}, 16 * s, team);
  Limb(p, hip, foot + Vec2{26 * s, 0}, 16 * s, team);
  Limb(p, hip, neck, 24 * s, team);
  Limb(p, neck, hand, 14 * s, team);
  p.FillCapsule(hand, tip, 6 * s, Fill::Solid(kSteel), {3 * s, kInk});
  p.FillCircle(head, 30 * s, Fill::Solid(Color::Rgb(0xffe0bd)), {6 * s, kInk});
  p.FillCircle(head + Vec2{12 * dir * s, -4 * s}, 5 * s, Fill::Solid(kInk));
}

// Eight rays 45 degrees apart, each from 0.3 of `size` out to its full length.
void Spark(rd::Painter& p, Vec2 at, float size, float alpha) {
  Color glow{1, 0.9f, 0.4f, alpha};
  for (int i = 0; i < 8; ++i) {
    float a = i * rd::kPi / 4;
    Vec2 d{std::cos(a), std::sin(a)};
    Vec2 line[2] = {at + d * (size * 0.3f), at + d * size};
    p.StrokePolyline(line, size * 0.12f, glow);
  }
  p.FillCircle(at, size * 0.25f, Fill::Solid(Color{1, 1, 0.85f, alpha}));
}

}  // namespace

void HouseAdArt::Draw(rd::Painter& p, rd::Rect rect) {
  if (rect.empty()) return;
  float t = static_cast<float>(world().time().unscaledTime);
  // The smaller ratio keeps the figures in proportion: 1160 x 510 gives min(1.16, 1.159). Spare
  // width is left on the right.
  Frame f{rect, std::min(rect.w / 1000.f, rect.h / 440.f)};
  float radius = 24 * f.s;
  p.FillRoundedRect(rect, radius,
                    Fill::Linear({rect.x, rect.y}, Color::Rgb(0x1b2a6b), {rect.x, rect.bottom()}, Color::Rgb(0xff8a4c)));
  float pulse = 0.5f + 0.5f * std::sin(t * 2.2f);
  p.FillCircle(f.At(780, 170), (58 + 6 * pulse) * f.s, Fill::Solid(Color::Rgb(0xffd76a, 0.95f)));
  // The hills reach down to 400, below the ground's top at 380, so the ground covers their lower
  // edge.
  Vec2 hills[] = {f.At(0, 360), f.At(180, 290), f.At(360, 340), f.At(560, 280), f.At(760, 330), f.At(1000, 300),
                  f.At(1000, 400), f.At(0, 400)};
  p.FillPolygon(hills, Fill::Solid(Color::Rgb(0x3b2a5a)));
  // The ground keeps the picture's rounded bottom corners.
  rd::Rect ground{rect.x, rect.y + 380 * f.s, rect.w, rect.h - 380 * f.s};
  Fill grass = Fill::Solid(Color::Rgb(0x2a7a3b));
  p.FillRoundedRect(ground, std::min(radius, ground.h * 0.5f), grass);
  // Squares off the top corners that the rounded rectangle would leave open.
  p.FillRect({ground.x, ground.y, ground.w, ground.h * 0.5f}, grass);
  // The blows meet twice a second; the spark flashes at each clash.
  float cycle = std::fmod(t * 2.f, 1.f);
  float swing = std::sin(cycle * 2 * rd::kPi) * 0.9f;
  float bob = std::sin(t * 4.f) * 4 * f.s;
  Fighter(p, f, f.At(360, 380), 1, swing, bob, kBlue);
  Fighter(p, f, f.At(640, 380), -1, swing, -bob, kRed);
  // Peaks at cycle 0.25, when the swing is at its full 0.9 and the blades cross near x = 500, and
  // fades to 0 a sixth of a cycle to either side.
  float clash = std::max(0.f, 1.f - std::abs(cycle - 0.25f) * 6.f);
  if (clash > 0) Spark(p, f.At(500, 190), (30 + 40 * clash) * f.s, clash);
}

}  // namespace game
