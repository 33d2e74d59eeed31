/*
 * Gives the other modules plain value types and free functions that keep no shared state.
 * Operators return new values, except the compound assignments, which change the vector in place.
 * Angles are radians in Rotate and degrees in WrapDegrees, so callers convert with the constants
 * here.
 */
#pragma once
// Small value types shared by every module: 2D vectors, angles and colours.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rd {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;
constexpr float kRadToDeg = 180.f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float LengthSquared() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    // Vectors of length 1e-6 or less become zero, which avoids dividing by nearly nothing; callers
    // cannot count on unit length.
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Signed: (1, 0) with (0, 1) gives 1, and swapping the two gives -1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 Rotate(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// t is not clamped here or in the other Lerps: from 0 to 10 with t = 1.5 gives 15.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The upper bound is applied last, so it wins if lo is greater than hi.
template <class T> constexpr T Clamp(T v, T lo, T hi) { return std::min(std::max(v, lo), hi); }
constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }

// Wraps an angle in degrees into (-180, 180].
inline float WrapDegrees(float deg) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
  // -90, and -180 becomes 180.
  deg = std::fmod(deg, 360.f);
  if (deg > 180.f) deg -= 360.f;
  if (deg <= -180.f) deg += 360.f;
  return deg;
}

// Colour with float channels in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Takes 0xRRGGBB and ignores the top eight bits: 0xff8000 gives r 1, g about 0.502, b 0. Alpha
  // comes only from the second argument.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1.f) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace rd
