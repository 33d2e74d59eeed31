/*
 * Registers the online behaviours by name, then ties the login manager and the sign-in question to
 * the world. InstallOnline only queues the builder with the boot objects, while the consent asker
 * is set at once, so the login service must already be reachable through the world.
 */
#include "game/online/online_install.h"

#include "engine/core/world.h"
#include "engine/services/desktop_social_login.h"
#include "engine/services/services.h"
#include "game/core/boot_scene.h"
#include "game/online/facebook_manager.h"
#include "game/online/social_consent_popup.h"
#include "game/online/ui_ranking_item.h"
#include "game/online/ui_ranking_manager.h"

namespace game {

void RegisterOnlineTypes(rd::ComponentRegistry& types) {
  types.Register<UIRankingManager>("UIRankingManager");
  types.Register<UIRankingItem>("UIRankingItem");
  types.Register<SocialConsentPopup>("SocialConsentPopup");
}

namespace {

// One login manager for the run: a second boot (the game back at "Splash") finds it alive.
void BuildLoginManager(rd::World& world) {
  if (world.FindObjectOfType<FacebookManager>(true)) return;
  world.CreateObject("FacebookManager")->AddComponent<FacebookManager>();
}

}  // namespace

void InstallOnline(rd::World& world) {
  AddBootObjects(BuildLoginManager);
  // Any other login service fails the cast and gets no asker.
  if (auto* desktop = dynamic_cast<rd::DesktopSocialLogin*>(&rd::Services::Of(world).social()))
    desktop->SetConsentAsker([&world](const std::string& name, std::function<void(bool)> answer) {
      // The asker holds the world by reference, so it must not be called after the world is gone.
      SocialConsentPopup::Ask(world, name, std::move(answer));
    });
}

}  // namespace game
