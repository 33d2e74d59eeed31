/*
 * Draws the fighter, the spinner and the portrait from plain shapes, working each frame out afresh
 * from the rectangle and, for the two moving ones, the unscaled time. One stride phase drives the
 * fighter's hip, legs, arms and headband, which keeps them in step. Fighter and portrait sizes are
 * multiples of a tenth of the slot, so the art scales with it.
 */
#include "game/menus/loading_anim_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/ui/image.h"

namespace game {

void LoadingPortrait::Fields(LoadingPortrait& p, rd::FieldReader& f) {
  f.Color("color", &p.color);
}

void LoadingSpinner::Fields(LoadingSpinner& s, rd::FieldReader& f) {
  f.Color("color", &s.color).Int("dots", &s.dots, 1, 60).Float("turnsPerSecond", &s.turnsPerSecond, -10, 10);
}

void LoadingFighter::Fields(LoadingFighter& l, rd::FieldReader& f) {
  f.Color("color", &l.color).String("characterId", &l.characterId).Bool("facingLeft", &l.facingLeft);
  f.Float("strideHz", &l.strideHz, 0, 20);
}

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
const rd::Color kInk = rd::Color::Rgb(0x10131c);

rd::Vec2 Polar(float radius, float radians) { return {radius * std::sin(radians), radius * std::cos(radians)}; }

// A limb from `root` bending at its middle: `swing` turns the upper part, `bend` the lower.
void Limb(rd::Painter& p, rd::Vec2 root, float length, float swing, float bend, float width, rd::Color c) {
  rd::Vec2 knee = root + Polar(length, swing);
  rd::Vec2 foot = knee + Polar(length, swing + bend);
  rd::Vec2 pts[] = {root, knee, foot};
  // The ink stroke is 6 wider and goes first, leaving a 3 wide outline on both sides of the
  // coloured one.
  p.StrokePolyline(pts, width + 6, kInk);
  p.StrokePolyline(pts, width, c);
}

float HashUnit(const std::string& s) {
  // This is 32-bit FNV-1a, whose unsigned product is meant to wrap. The remainder leaves a
  // thousand steps from 0 to 0.999, so two ids can share a colour.
  uint32_t h = 2166136261u;
  for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
  return static_cast<float>(h % 1000) / 1000.f;
}

}  // namespace

rd::Color AccentOf(const std::string& characterId) {
  // Hue from the id, kept bright enough to read on either team colour.
  float h = HashUnit(characterId) * 6;
  // `x` rises and falls between 0 and 1 over every two units of hue. For h = 1.5 it is 1 - |1.5 -
  // 1| = 0.5, which picks {0.5, 1, 0}; the blend with white makes that {0.625, 1, 0.25}.
  float x = 1 - std::abs(std::fmod(h, 2.f) - 1);
  rd::Color rgb = h < 1 ? rd::Color{1, x, 0} : h < 2 ? rd::Color{x, 1, 0} : h < 3 ? rd::Color{0, 1, x}
                : h < 4 ? rd::Color{0, x, 1} : h < 5 ? rd::Color{x, 0, 1} : rd::Color{1, 0, x};
  return rd::Lerp(rgb, rd::Color{1, 1, 1}, 0.25f);
}

float LoadingFighter::Clock() const {
  return gameObject().world().time().unscaledTime * strideHz;
}

void LoadingFighter::Draw(rd::Painter& p, rd::Rect rect) {
  // The silhouette replaces the colour but keeps its alpha, so it still fades with the overlay.
  rd::Color body = unknown ? rd::Color::Rgb(0x2a2f3d, DrawColor().a) : DrawColor();
  float u = rect.h / 10;  // the figure is ten units tall
  float phase = Clock() * kTau;
  float dir = facingLeft ? -1.f : 1.f;
  // The absolute sine lifts the hip twice per cycle, once for each step, by up to a quarter unit.
  rd::Vec2 hip{rect.center().x, rect.y + rect.h * 0.55f + std::abs(std::sin(phase)) * -0.25f * u};
  // The ground shadow, then back limbs, torso, front limbs and head, as a runner leans in.
  p.PushTransform(rd::Affine::Translate({rect.center().x, rect.y + 9.4f * u}) * rd::Affine::Scale({1, 0.22f}));
  // The transform has moved the origin to the ground and flattened it: a radius of 1.7 units is
  // only 0.374 high.
  p.FillCircle({}, 1.7f * u, rd::Fill::Solid(rd::Color{0, 0, 0, 0.3f * body.a}));
  p.PopTransform();
  rd::Vec2 neck = hip + rd::Vec2{dir * 0.7f * u, -3.1f * u};
  float w = 0.55f * u;
  float legSwing = std::sin(phase) * 0.9f;
  float armSwing = std::sin(phase) * 1.1f;
  // Mirrors the angles, so one set of swings runs forwards whichever way the fighter faces.
  auto swingOf = [dir](float a) { return dir * a; };
  rd::Color back = rd::Lerp(body, kInk, 0.35f);
  // Polar measures from straight down the screen, which grows downwards.
  Limb(p, hip, 1.9f * u, swingOf(-legSwing), swingOf(-0.9f - 0.5f * std::sin(phase)), w, back);
  Limb(p, neck + rd::Vec2{0, 0.4f * u}, 1.4f * u, swingOf(armSwing), swingOf(1.2f), w * 0.9f, back);
  rd::Vec2 torso[] = {hip, neck};
  p.StrokePolyline(torso, w * 1.5f + 6, kInk);
  p.StrokePolyline(torso, w * 1.5f, body);
  // The front limbs are half a cycle from the back ones. When the sine is 1, this leg swings 0.9
  // forward with a bend of 0.4, while the back leg trails by 0.9 and folds by 1.4.
  Limb(p, hip, 1.9f * u, swingOf(legSwing), swingOf(-0.9f + 0.5f * std::sin(phase)), w, body);
  Limb(p, neck + rd::Vec2{0, 0.4f * u}, 1.4f * u, swingOf(-armSwing), swingOf(1.2f), w * 0.9f, body);
  rd::Vec2 head = neck + rd::Vec2{dir * 0.5f * u, -1.15f * u};
  p.FillCircle(head, 1.05f * u, rd::Fill::Solid(body), {3, kInk});
  if (unknown) {
    rd::TextStyle q{.size = static_cast<int>(1.6f * u), .color = rd::Color{1, 1, 1, 0.85f * body.a}, .bold = true};
    p.DrawText("?", {head.x - u, head.y - u, 2 * u, 2 * u}, q);
    // Leaves before the headband, whose colour would give away the character.
    return;
  }
  rd::Color band = AccentOf(characterId);
  band.a = body.a;
  p.FillRect({head.x - 1.05f * u, head.y - 0.45f * u, 2.1f * u, 0.35f * u}, rd::Fill::Solid(band));
  // The loose end of the headband waves at twice the stride rate, behind the head for either
  // facing.
  rd::Vec2 tail[] = {head - rd::Vec2{dir * 1.0f * u, 0.3f * u},
                     head - rd::Vec2{dir * 2.0f * u, 0.1f * u - std::sin(phase * 2) * 0.3f * u}};
  p.StrokePolyline(tail, 0.3f * u, band);
  p.FillCircle(head + rd::Vec2{dir * 0.45f * u, -0.05f * u}, 0.16f * u, rd::Fill::Solid(kInk.WithAlpha(body.a)));
}

void LoadingSpinner::Draw(rd::Painter& p, rd::Rect rect) {
  rd::Color c = DrawColor();
  float radius = std::min(rect.w, rect.h) * 0.4f;
  float dotRadius = radius * 0.16f;
  double turn = gameObject().world().time().unscaledTime * turnsPerSecond;
  // Only the fraction of a turn matters. Subtracting the floor keeps it from 0 up to 1 for
  // negative speeds too: -0.25 turns gives 0.75.
  float head = static_cast<float>(turn - std::floor(turn)) * kTau;
  for (int i = 0; i < dots; ++i) {
    // Dot 0 leads and the rest trail it round the ring, fading and shrinking. With ten dots, dot 5
    // sits opposite at half the alpha and 0.775 of the full size.
    float a = head - kTau * static_cast<float>(i) / static_cast<float>(dots);
    float fade = 1 - static_cast<float>(i) / static_cast<float>(dots);
    rd::Vec2 at = rect.center() + rd::Vec2{std::sin(a), -std::cos(a)} * radius;
    p.FillCircle(at, dotRadius * (0.55f + 0.45f * fade), rd::Fill::Solid(c.WithAlpha(c.a * fade)));
  }
}

}  // namespace game

namespace game {

void LoadingPortrait::Draw(rd::Painter& p, rd::Rect rect) {
  if (auto* picture = gameObject().GetComponent<rd::Image>(); picture && !picture->sprite.empty()) return;
  rd::Color c = DrawColor();
  float u = std::min(rect.w, rect.h) / 10;
  rd::Vec2 mid = rect.center();
  // The shoulders run out of the slot's bottom edge, cut by it.
  rd::Vec2 a = p.transform().Apply({rect.x + 0.4f * u, rect.y + 0.4f * u});
  rd::Vec2 b = p.transform().Apply({rect.right() - 0.4f * u, rect.bottom() - 0.4f * u});
  // The corners were put through the current transform first, and the minimum and absolute values
  // keep the size positive even if an axis is flipped.
  p.PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  // The capsule reaches 4.6 + 2.6 = 7.2 units below the middle, while a square slot ends at 5.
  p.FillCapsule(mid + rd::Vec2{-1.4f * u, 4.6f * u}, mid + rd::Vec2{1.4f * u, 4.6f * u}, 2.6f * u, rd::Fill::Solid(c));
  p.FillCircle(mid + rd::Vec2{0, -0.8f * u}, 2.4f * u, rd::Fill::Solid(c), {2, kInk.WithAlpha(c.a)});
  p.PopClip();
}

}  // namespace game
