#include "app/game_modules.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/arena_gallery.h"
#include "game/arenas/register_arena_types.h"
#include "game/core/boot_scene.h"
#include "game/duel/character_gallery.h"
#include "game/duel/duel_install.h"
#include "game/duel/game_manager.h"
#include "game/duel/register_combat_types.h"
#include "game/strings_sound/boot_objects.h"
#include "game/strings_sound/install.h"
#include "game/strings_sound/match_volume.h"
#include "game/ingame_ui/effect_up_score.h"
#include "game/ingame_ui/hud_gallery.h"
#include "game/ingame_ui/register_ingame_ui_types.h"
#include "game/menus/loading_anim_gallery.h"
#include "game/menus/menu_install.h"
#include "game/menus/register_menu_types.h"
#include "game/menus/ui_menu_manager.h"
#include "game/weapons/register_weapon_types.h"
#include "game/weapons/weapon_gallery.h"

namespace {

// Arena sounds follow the match configuration's own volume; the configuration sits above the
// sound module, so it is looked up through these.
void ConnectMatchVolume() {
  game::MatchVolume::find = [](rd::GameObject& o) -> rd::Behaviour* { return o.GetComponent<game::GameManager>(); };
  game::MatchVolume::read = [](rd::Behaviour& b) { return static_cast<game::GameManager&>(b).Volume; };
}

// The menu's counters count with the interface's counting label, which sits above the menus.
void ConnectMenuCounters() {
  game::UIMenuManager::hooks.startCounting = [](rd::Label& label, int to, int from) {
    if (auto* count = label.gameObject().GetComponent<game::EffectUpScore>())
      count->StartEffect(static_cast<float>(to), static_cast<float>(from));
    else
      label.text = std::to_string(to);
  };
}

}  // namespace

bool InstallGameModules(rd::World& world, const std::string& lang) {
  game::InstallStringsSound(lang);
  game::AddBootObjects(game::BuildStringsSoundObjects);
  ConnectMatchVolume();
  const char* desktop = std::getenv("LANG");
  game::GameManager::deviceLanguage = !lang.empty() ? lang : (desktop ? desktop : "");
  rd::ComponentRegistry& types = rd::ComponentRegistry::Global();
  game::RegisterArenaTypes(types);
  game::RegisterMenuTypes(types);
  game::RegisterInGameUiTypes(types);
  game::RegisterCombatTypes(types);
  game::RegisterWeaponTypes(types);
  std::vector<std::string> errors;
  bool ok = game::LoadArenaData(rd::Services::Of(world).resources(), &errors);
  for (auto& e : errors) std::fprintf(stderr, "ragduel: %s\n", e.c_str());
  game::RegisterArenaGallery();
  game::RegisterCharacterGallery();
  game::RegisterLoadingGallery();
  game::RegisterWeaponGallery();
  game::RegisterHudGallery();
  game::InstallDuel(world);
  game::InstallMainMenu(world);
  ConnectMenuCounters();
  return ok;
}
