#include "game/menus/menu_install.h"

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "game/core/boot_scene.h"
#include "game/core/scene_names.h"
#include "game/duel/game_manager.h"
#include "game/menus/boot_screen.h"
#include "game/menus/loading_anim.h"
#include "game/menus/ui_menu_manager.h"
#include "game/menus/menu_popup.h"
#include "game/online/facebook_manager.h"
#include "game/online/social_consent_popup.h"
#include "game/online/services_manager.h"

namespace game {

namespace {

constexpr const char* kMenuPrefab = "scenes/Menu1.json";
constexpr const char* kMenuIcons = "prefabs/ui/menu_icons.json";

void BuildMenu(rd::World& world) {
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(kMenuPrefab, &errors);
  if (!prefab) {
    rd::LogWithDetails(rd::LogLevel::kError, "ragduel",
                       "the menu scene " + std::string(kMenuPrefab) + " did not load:", errors);
    return;
  }
  rd::Instantiate(world, *prefab);
}

// The menu's own icons (counters, side buttons, popups) join the sprite atlas.
void LoadIcons(rd::World& world) {
  if (rd::SpriteAtlas::Global().Find("menu_coin")) return;
  std::vector<std::string> errors;
  if (!rd::SpriteAtlas::Global().LoadFile(rd::Services::Of(world).resources().FullPath(kMenuIcons), &errors))
    for (auto& e : errors) rd::Log(rd::LogLevel::kWarning, "ragduel", "%s", e.c_str());
}

}  // namespace

// The search screen's opponent side shows what the web service answers; until it does, or when
// it does not, the last opponent found stays.
void SearchOnlineOpponent() {
  LoadingAnim* loading = LoadingAnim::Existing();
  ServicesManager* services = ServicesManager::Instance();
  if (!loading || !services) return;
  services->ava = loading->avatarPlayer2;
  services->flag = loading->flagPlayer2;
  services->name = loading->namePlayer2;
  if (!services->opponent.name.empty()) services->ShowOpponent();
  services->GetRandomOpponent();
}

namespace {

std::string SocialAvatar() { return FacebookManager::Existing() ? FacebookManager::Existing()->AvatarPicture() : ""; }

// The menu's login button and the screens that show the player reach the login manager here.
void ConnectSocialLogin() {
  UIMenuManager::hooks.startSocialLogin = [] {
    FacebookManager::Instance()->OnLoginClick();
    ServicesManager::Instance()->LoadCountryCode();
  };
  UIMenuManager::hooks.socialAvatar = SocialAvatar;
  LoadingAnim::hooks.socialAvatar = SocialAvatar;
  SocialConsentPopup::showHook = [](rd::GameObject& root, bool shown) {
    MenuPopup* popup = root.GetComponent<MenuPopup>();
    if (!popup) return root.SetActive(shown);
    if (shown) popup->Open();
    else if (popup->IsOpen()) popup->Close();
  };
  LoadingAnim::hooks.socialUserName = [] {
    FacebookManager* login = FacebookManager::Existing();
    return login && login->player ? login->player->userName : std::string();
  };
}

}  // namespace

void InstallMainMenu(rd::World& world) {
  LoadIcons(world);
  world.RegisterScene(kMenuScene, BuildMenu);
  AddBootObjects(BuildBootScreen);
  if (!LoadingAnim::hooks.getRandomOpponent) LoadingAnim::hooks.getRandomOpponent = SearchOnlineOpponent;
  if (!UIMenuManager::hooks.flagSprite) UIMenuManager::hooks.flagSprite = ServicesManager::FlagSprite;
  ConnectSocialLogin();
  if (!LoadingAnim::hooks.onSinglePlayClick)
    LoadingAnim::hooks.onSinglePlayClick = [] {
      if (GameManager* config = GameManager::Existing()) config->OnSinglePlayClick();
    };
}

}  // namespace game
