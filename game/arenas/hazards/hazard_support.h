#pragma once
// Small things every arena piece shares: the fight scene's effect sound, whether the round is
// over, the fighter layers, and moving a piece so that what stands on it rides along.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class AudioSource;
class Random;
class GameObject;
class World;
}  // namespace rd

namespace game {

constexpr int kBlueFighterLayer = 8;
constexpr int kRedFighterLayer = 11;
constexpr const char* kWeaponTag = "arme";
constexpr const char* kEffectSoundObject = "SoundEffect";
// Chance streams of their own for what cannot change a fight: drifting and rippling scenery (a
// ripple draws every physics step, and the waits between rounds run a different number of them
// when skipped), which hit sound a block plays, and the hazards' draws once a round is decided.
constexpr const char* kSceneryStream = "scenery";
constexpr const char* kHazardSoundStream = "hazard sounds";
constexpr const char* kHazardsAfterRoundStream = "hazards after the round";

inline bool IsFighterLayer(int layer) { return layer == kBlueFighterLayer || layer == kRedFighterLayer; }

// True once the round has been decided (the end message is up): bombs go off silently then and
// restored fighters stay frozen.
bool RoundIsOver();

// What a hazard's draws (a jolt's height, where a meteor falls) come from: the match's chance while
// a round is fought, a stream of their own once it is decided, so how the wait before the next
// round runs (frame by frame or skipped through) cannot change that round.
rd::Random& HazardChance(rd::World& world);

// The scene's shared effect source ("SoundEffect"), looked up when first needed. Each sound is a
// one-shot at the source's volume times its own, so sounds overlap instead of cutting each other.
class EffectSound {
 public:
  void Play(rd::World& world, const std::string& clip, float volume = 1);

 private:
  rd::Handle<rd::AudioSource> source_;
};

// Moves a piece to a world position over the coming physics step. A kinematic body gets the
// velocity that takes it there, so bodies resting on it are carried by the contact; anything else
// is placed.
void DriveTo(rd::GameObject& piece, rd::Vec2 worldTarget, float dt);
// The same for a position in the piece's parent's frame.
void DriveToLocal(rd::GameObject& piece, rd::Vec2 localTarget, float dt);
// The same for turning by some degrees over the step.
void TurnBy(rd::GameObject& piece, float degrees, float dt);

}  // namespace game
