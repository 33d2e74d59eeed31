#pragma once
// Start-up of strings and sound: registers the prefab types (strings_sound_types.h) and the
// language asked for on the command line ("" keeps the desktop's). The boot scene should also run
// BuildStringsSoundObjects (boot_objects.h) to place the sound front and the table loader.
#include <string>

namespace game {

void InstallStringsSound(const std::string& lang);

}  // namespace game
