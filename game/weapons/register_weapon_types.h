#pragma once
// The weapons' behaviours as prefabs name them (the blades, the hand-out, how a weapon is worn).
// Run once per registry: at start-up for the global one, after the engine's and the duel's types.
//
// Each weapon family keeps its own list in its own file, called from RegisterWeaponTypes, so
// that families growing side by side never edit the same lines.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterWeaponTypes(rd::ComponentRegistry& types);

// Guns, launchers and beams (blaster, bomb, portal gun, sniper, bazooka): register_guns_beams_types.cpp.
void RegisterGunsBeamsTypes(rd::ComponentRegistry& types);
// Random-power weapons (magic wand, guitar, gauntlet, pickaxe, iron hand): register_random_power_types.cpp.
void RegisterRandomPowerTypes(rd::ComponentRegistry& types);
// The bow, thrown and returning weapons (grapple, yoyo, pairs) and the ink brush: register_bow_thrown_ink_types.cpp.
void RegisterBowThrownInkTypes(rd::ComponentRegistry& types);
// The lightsaber, the shield and the staff: register_saber_shield_staff_types.cpp.
void RegisterSaberShieldStaffTypes(rd::ComponentRegistry& types);
// Leap, lunge and rocket weapons (boots, punch, axe, lance): register_leap_lunge_rocket_types.cpp.
void RegisterLeapLungeRocketTypes(rd::ComponentRegistry& types);
// Stance and throw weapons (ice cream, knife, katana, scythe, saw, spear, shuriken): register_stance_throw_types.cpp.
void RegisterStanceThrowTypes(rd::ComponentRegistry& types);
// The effect behaviours weapons share (markers, timed hiding, knock-back fields): register_effects_types.cpp.
void RegisterWeaponEffectTypes(rd::ComponentRegistry& types);
// The wings: register_wings_types.cpp.
void RegisterWingTypes(rd::ComponentRegistry& types);

}  // namespace game
