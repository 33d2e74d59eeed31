#pragma once
// Markers and show-with behaviours on weapon objects, shots and effects, under the names their
// prefabs use:
//  - IsTeleportable: whether an object carries the arenas' `teleportable` marker (moved whole by
//    the portals, left alone by the stun and the electric effect);
//  - BombEffector ("BombEffector"): shows its `Effet` each time it is shown;
//  - KnockBackOnShow ("explsionActiveKnockBack"): shows its `KnockBack` field each time it is shown;
//  - DestroyOnHit ("DestroyOnHit"), TimedParticleEffect ("PEDestoryTimed"): inert, kept so the
//    scene data that carries them loads.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class DestroyOnHit final : public rd::Behaviour {};
class TimedParticleEffect final : public rd::Behaviour {};

// True when the object carries the teleportable marker.
bool IsTeleportable(const rd::GameObject& o);

// Shows one object of its own each time it is shown.
class ShowWithMe : public rd::Behaviour {
 public:
  rd::Handle<rd::GameObject> shown;
  void OnEnable() override;
};

class BombEffector final : public ShowWithMe {
 public:
  static void Fields(BombEffector& b, rd::FieldReader& f);
};

class KnockBackOnShow final : public ShowWithMe {
 public:
  static void Fields(KnockBackOnShow& k, rd::FieldReader& f);
};

}  // namespace game
