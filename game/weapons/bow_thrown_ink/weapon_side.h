#pragma once
// A weapon of this family learns its side from the layer its hand put it on (the red weapon
// layers: player 2), before the shared start looks up its fighter by side.
namespace game {

class WeaponBehaviour;

void TakeSideFromWeaponLayer(WeaponBehaviour& w);

}  // namespace game
