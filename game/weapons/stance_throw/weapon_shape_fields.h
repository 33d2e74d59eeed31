#pragma once
// The shared weapon fields as this family's prefabs name them, and which hand holds a pair's copy.
namespace rd {
class FieldReader;
}

namespace game {

class WeaponBehaviour;

void ReadWeaponShapeFields(WeaponBehaviour& w, rd::FieldReader& f);
// Whether a two-hand weapon's copy is the one held in the other hand ("Main 2"): the steering
// hand's copy alone pushes and throws. Call after the shared start, which finds the hands.
bool HeldInOtherHand(const WeaponBehaviour& w);

}  // namespace game
