/*
 * Ties the game's modules to the engine in two steps. One function fills a component registry,
 * starting with the engine's types; the other prepares a world by setting the language, loading
 * the arena data, registering the gallery sections and installing the duel, online, menu, survival
 * and story parts. The program's entry point runs the first before any command, and commands that
 * need the game then call the second. The language and the volume hooks are static state, so they
 * belong to the whole process, not to one world.
 */
#include "app/game_modules.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/ads_install.h"
#include "game/arenas/arena_gallery.h"
#include "game/arenas/register_arena_types.h"
#include "game/core/boot_scene.h"
#include "game/duel/character_gallery.h"
#include "game/duel/duel_install.h"
#include "game/duel/game_manager.h"
#include "game/duel/register_duel_types.h"
#include "game/strings_sound/boot_objects.h"
#include "game/strings_sound/match_volume.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/strings_sound_types.h"
#include "game/ingame_ui/hud_gallery.h"
#include "game/ingame_ui/register_ingame_ui_types.h"
#include "game/menus/loading_anim_gallery.h"
#include "game/menus/menu_install.h"
#include "game/menus/register_menu_types.h"
#include "game/modes/survival/register_survival_types.h"
#include "game/modes/story/story_install.h"
#include "game/online/online_install.h"
#include "game/rewards/register_reward_types.h"
#include "game/weapons/register_weapon_types.h"
#include "game/weapons/weapon_gallery.h"

namespace {

// Arena sounds follow the match configuration's own volume; the configuration sits above the
// sound module, so it is looked up through these.
void ConnectMatchVolume() {
  game::MatchVolume::find = [](rd::GameObject& o) -> rd::Behaviour* { return o.GetComponent<game::GameManager>(); };
  // The cast is unchecked, so b must be a behaviour that find returned. Volume is read at each
  // call, so later changes to it are picked up.
  game::MatchVolume::read = [](rd::Behaviour& b) { return static_cast<game::GameManager&>(b).Volume; };
}

}  // namespace

void RegisterAllTypes(rd::ComponentRegistry& types) {
  rd::RegisterEngineTypes(types);
  game::RegisterStringsSoundTypes(types);
  game::RegisterArenaTypes(types);
  game::RegisterDuelTypes(types);
  game::RegisterWeaponTypes(types);
  game::RegisterInGameUiTypes(types);
  game::RegisterMenuTypes(types);
  game::RegisterAdsTypes(types);
  game::RegisterSurvivalTypes(types);
  game::RegisterStoryTypes(types);
  game::RegisterOnlineTypes(types);
  game::RegisterRewardTypes(types);
}

bool InstallGameModules(rd::World& world, const std::string& lang) {
  game::ResourceManager::SetLanguageOverride(lang);
  game::AddBootObjects(game::BuildStringsSoundObjects);
  ConnectMatchVolume();
  const char* desktop = std::getenv("LANG");
  // With lang "fr" this stores "fr"; with lang empty and LANG "de_DE.UTF-8" it stores that whole
  // text, uncut. The null test matters because getenv returns null for an unset variable, which a
  // std::string cannot be built from.
  game::GameManager::deviceLanguage = !lang.empty() ? lang : (desktop ? desktop : "");
  std::vector<std::string> errors;
  // Only this load decides the result. A failure does not stop the steps below, so a caller such
  // as the gallery command can warn and carry on with what was installed.
  bool ok = game::LoadArenaData(rd::Services::Of(world).resources(), &errors);
  for (auto& e : errors) rd::Log(rd::LogLevel::kError, "ragduel", "%s", e.c_str());
  game::RegisterArenaGallery();
  game::RegisterCharacterGallery();
  game::RegisterLoadingGallery();
  game::RegisterWeaponGallery();
  game::RegisterHudGallery();
  game::InstallDuel(world);
  game::InstallOnline(world);
  game::InstallMainMenu(world);
  game::InstallSurvival(world);
  game::InstallStory(world);
  return ok;
}
