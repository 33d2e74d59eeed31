/*
 * Simulates and draws a pool of short-lived particles. Play seeds the random state if needed and
 * emits the burst; each Advance then ages and moves the live particles before adding the ones owed
 * by the rate. Draw changes no particle: size and colour are worked out from age over lifetime.
 * Stopping only ends emission, so Advance must keep being called for the remaining particles to
 * die out.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/painter.h"

namespace rd {

void ParticleEmitter::Awake() {
  if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
  // A negative maxParticles would turn into a huge size_t, hence the clamp to 0.
  if (particles_.capacity() < size_t(std::max(maxParticles, 0))) particles_.reserve(size_t(maxParticles));
  // Xorshift never leaves zero, so a zero seed becomes 1. Later Plays carry on the sequence
  // instead of repeating it.
  if (state_ == 0) state_ = seed ? seed : 1;
  playing_ = true;
  playTime_ = 0;
  carry_ = 0;
  Emit(burst);
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Restart() {
  Clear();
  Play();
}

void ParticleEmitter::Clear() { particles_.clear(); }

float ParticleEmitter::Random01() {
  // xorshift32: particles must not draw from the game's random source, or a spark would
  // change the outcome of a fight.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return float(state_ >> 8) / float(1u << 24);
}

void ParticleEmitter::Emit(int count) {
  const Transform& t = transform();
  // Outside world space, particles start at the local origin unrotated, and Draw pushes the
  // placement instead.
  Vec2 origin = worldSpace ? t.position() : Vec2{};
  float base = (direction + (worldSpace ? t.rotation() : 0.f)) * kDegToRad;
  // Particles beyond the cap are dropped, not owed for later.
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    float angle = base + (Random01() - 0.5f) * spread * kDegToRad;
    float speed = Lerp(speedMin, speedMax, Random01());
    // The floor keeps Draw's age / lifetime from dividing by zero.
    float life = std::max(Lerp(lifetimeMin, lifetimeMax, Random01()), 1e-3f);
    particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0.f, life});
  }
}

void ParticleEmitter::Advance(float dt) {
  if (dt <= 0) return;
  // With drag 3 and dt 0.1, 0.7 of the velocity is kept; the clamp stops a long step from
  // reversing it.
  float keep = std::max(0.f, 1.f - drag * dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();  // order does not matter: swap out the dead one
      particles_.pop_back();
      // The index stays put so that the particle swapped in gets its own step.
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return;
  float emitting = dt;
  // Only the part of the step inside the duration emits: duration 1, playTime_ 0.9 and dt 0.25
  // give 0.1 seconds.
  if (duration > 0) emitting = std::max(0.f, std::min(dt, duration - playTime_));
  playTime_ += dt;
  carry_ += rate * emitting;
  // A little slack so that 0.2 + 0.2 + ... reaching 0.99999 still counts as a whole particle.
  int whole = int(std::floor(carry_ + 1e-4f));
  // This can leave carry_ slightly negative, which repays the slack so it adds no extra particles
  // over time.
  carry_ -= float(whole);
  Emit(whole);
  if (duration > 0 && playTime_ >= duration) playing_ = false;
}

void ParticleEmitter::Draw(Painter& painter, const DrawContext&) {
  if (particles_.empty()) return;
  Color tint = DrawColor();
  // Specks a few pixels wide gain nothing from soft edges, and there are hundreds of them.
  bool smooth = painter.antialias();
  painter.SetAntialias(false);
  if (!worldSpace) painter.PushTransform(Placement());
  for (const Particle& p : particles_) {
    float k = p.age / p.lifetime;
    float size = Lerp(sizeStart, sizeEnd, k);
    Color c = Lerp(startColor, endColor, k) * tint;
    if (size <= 0 || c.a <= 0) continue;
    Fill fill = Fill::Solid(c);
    switch (shape) {
      case ParticleShape::kCircle: painter.FillCircle(p.position, size * 0.5f, fill); break;
      case ParticleShape::kSquare: {
        float h = size * 0.5f;
        painter.FillRect({p.position.x - h, p.position.y - h, size, size}, fill);
        break;
      }
      case ParticleShape::kSpark: {
        // A streak along the motion, longer when faster, tapering to its tail.
        Vec2 dir = p.velocity.Normalized();
        // A particle at rest has no heading, and a zero one would collapse the streak to a point.
        if (dir == Vec2{}) dir = {0, 1};
        Vec2 side = Vec2{-dir.y, dir.x} * (size * 0.25f);
        Vec2 head = p.position + dir * (size * 0.25f);
        // The tail lies 0.05 seconds of travel behind: at speed 3, 0.15 units.
        Vec2 streak[] = {p.position - p.velocity * 0.05f, p.position + side, head, p.position - side};
        painter.FillPolygon(streak, fill);
        break;
      }
    }
  }
  if (!worldSpace) painter.PopTransform();
  painter.SetAntialias(smooth);
}

void ParticleEmitter::Fields(ParticleEmitter& e, FieldReader& f) {
  Drawable::Fields(e, f);
  f.Int("burst", &e.burst, 0, 10000).Float("rate", &e.rate, 0, 1e5f).Float("duration", &e.duration, 0, 1e6f);
  f.Bool("playOnAwake", &e.playOnAwake).Int("maxParticles", &e.maxParticles, 0, 100000);
  f.Float("lifetimeMin", &e.lifetimeMin, 0, 1e3f).Float("lifetimeMax", &e.lifetimeMax, 0, 1e3f);
  f.Float("speedMin", &e.speedMin).Float("speedMax", &e.speedMax);
  f.Float("direction", &e.direction).Float("spread", &e.spread, 0, 360);
  f.Float("sizeStart", &e.sizeStart, 0, 1e3f).Float("sizeEnd", &e.sizeEnd, 0, 1e3f);
  f.Color("startColor", &e.startColor).Color("endColor", &e.endColor);
  f.Vec2("gravity", &e.gravity).Float("drag", &e.drag, 0, 1e3f).Bool("worldSpace", &e.worldSpace);
  f.Enum("shape", &e.shape,
         {{"circle", ParticleShape::kCircle}, {"square", ParticleShape::kSquare}, {"spark", ParticleShape::kSpark}});
  // The reader takes an int, so the unsigned seed passes through a local copy and back.
  int seed = int(e.seed);
  f.Int("seed", &seed, 1, 1 << 30);
  e.seed = uint32_t(seed);
}

}  // namespace rd
