/*
 * Registers the module's prefab types, then stores the requested language for the next table load.
 */
#include "game/strings_sound/install.h"

#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/strings_sound_types.h"

namespace game {

void InstallStringsSound(const std::string& lang) {
  RegisterStringsSoundTypes();
  ResourceManager::SetLanguageOverride(lang);
}

}  // namespace game
