#pragma once
// Saves the profile from the fight's interface. A two-player match plays one-handed for its
// duration only, so the profile keeps the scheme the player chose: a crash mid-match must not
// leave the override as the stored setting.
namespace game {

class Manager;

void SaveProfileKeepingScheme(Manager& manager);

}  // namespace game
