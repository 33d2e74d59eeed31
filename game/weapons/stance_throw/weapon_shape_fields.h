#pragma once
// The shared weapon fields as this family's prefabs name them, and the side a weapon is built on:
// a weapon sits on its side's weapon layer once it is in a hand, so its copy knows whether it is
// player 2's before the shared start looks up its fighter.
namespace rd {
class FieldReader;
}

namespace game {

class WeaponBehaviour;

void ReadWeaponShapeFields(WeaponBehaviour& w, rd::FieldReader& f);
// Sets PlayerOneOrTwo and isBlue from the weapon's layer (the red weapon layers: player 2).
void TakeSideFromLayer(WeaponBehaviour& w);
// Whether a two-hand weapon's copy is the one held in the other hand ("Main 2"): the steering
// hand's copy alone pushes and throws. Call after the shared start, which finds the hands.
bool HeldInOtherHand(const WeaponBehaviour& w);

}  // namespace game
