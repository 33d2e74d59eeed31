#pragma once
// Sparks, dust and hit flashes: particles emitted in a burst on Play and at a rate while
// playing, each with a lifetime, a speed in a cone, gravity and drag, and size and colour
// blending from start to end over its life. The particles live in a fixed pool (maxParticles),
// so a busy fight never allocates.
#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"

namespace rd {

class FieldReader;

enum class ParticleShape { kCircle, kSquare, kSpark };

class ParticleEmitter : public AnimatedDrawable {
 public:
  static void Fields(ParticleEmitter& e, FieldReader& f);

  struct Particle {
    Vec2 position, velocity;  // world units (the emitter's space when not worldSpace)
    float age = 0, lifetime = 1;
  };

  // --- emission
  int burst = 10;             // particles at each Play
  float rate = 0;             // particles per second while playing
  float duration = 0;         // seconds of rate emission after Play; 0 until Stop
  bool playOnAwake = false;
  int maxParticles = 200;
  // --- each particle
  float lifetimeMin = 0.5f, lifetimeMax = 1.f;
  float speedMin = 1, speedMax = 3;
  float direction = 90;       // degrees, 0 = +x, 90 = up; rotates with the object
  float spread = 360;         // degrees of the emission cone
  float sizeStart = 0.15f, sizeEnd = 0;  // world units
  Color startColor, endColor{1, 1, 1, 0};
  Vec2 gravity{0, -9.81f};
  float drag = 0;             // fraction of speed lost per second
  ParticleShape shape = ParticleShape::kCircle;
  bool worldSpace = true;     // false: particles follow the emitter
  uint32_t seed = 1;

  void Awake() override;
  void Play();     // emits the burst and starts rate emission
  void Stop();     // stops emitting; live particles run out their lives
  void Restart();  // clears, then plays
  void Clear();
  void SetStartColor(Color c) { startColor = c; }
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the simulation on by dt game seconds (the renderer calls it every frame).
  void Advance(float dt) override;
  void Draw(Painter& painter, const DrawContext& context) override;

 private:
  void Emit(int count);
  float Random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float carry_ = 0;  // fractional particles owed by the rate
  uint32_t state_ = 0;
};

}  // namespace rd
