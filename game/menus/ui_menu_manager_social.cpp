// The social panel: the login button, or the logged-in player's name, flag and picture.
#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/online/facebook_manager.h"
#include "game/online/services_manager.h"

namespace game {

namespace {

// Swaps the login button for the player's profile and fills it from the stored preferences. A tap
// on the button starts the login, and the outcome returns through FacebookManager's notices, heard
// while the menu is enabled. The login notice pays the first-login gems and refreshes the panel;
// the avatar notice refreshes it again.
void Show(const rd::Handle<rd::GameObject>& o, bool shown) {
  if (rd::GameObject* object = o.live()) object->SetActive(shown);
}

// std::tolower is undefined for negative values, so each character goes in as unsigned char.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void UIMenuManager::InitFacebook() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  // The default of 0 leaves the panel untouched until auto_login has been stored as 1.
  if (prefs.GetInt("auto_login", 0) != 1) return;
  Show(buttonLoginFB, false);
  Show(panelProfileFB, true);
  if (rd::Label* name = nameFB.live()) name->text = prefs.GetString("fb_name");
  if (rd::Image* flag = flagFB.live()) flag->sprite = ServicesManager::FlagSprite(Lower(prefs.GetString("country_code")));
  bool online = rd::Services::Of(world()).system().InternetReachable();
  // Being offline only adds the notice; the stored name and flag are already up, and the picture
  // still follows.
  if (!online) ShowPopupNoInternet();
  // The downloaded picture when there is one, else the one saved in the data folder (offline too).
  FacebookManager* login = FacebookManager::Existing();
  std::string picture = login ? login->AvatarPicture() : "";
  if (rd::Image* avatar = avatarFB.live(); avatar && !picture.empty()) avatar->picture = picture;
}

void UIMenuManager::OnFbClick() {
  Click(false);
  if (!rd::Services::Of(world()).system().InternetReachable()) return ShowPopupNoInternet();
  FacebookManager::Instance()->OnLoginClick();
  ServicesManager::Instance()->LoadCountryCode();
}

void UIMenuManager::OnSocialLoggedIn(bool firstLogin) {
  Show(buttonLoginFB, false);
  Show(panelProfileFB, true);
  if (firstLogin) {
    SetGemNoText(kSocialLoginGems);
    CallStartEffectGem(kAnchorSocialGem, kSocialLoginGems);
  }
  // Fills in the name, flag and picture. It returns early unless auto_login is 1, so the swap
  // above does not rely on it.
  InitFacebook();
}

void UIMenuManager::OnEnable() {
  FacebookManager::onLoggedIn.AddListener(this, [this] {
    FacebookManager* login = FacebookManager::Existing();
    OnSocialLoggedIn(login && login->firstLogin());
  });
  FacebookManager::onAvatarLoaded.AddListener(this, [this] { InitFacebook(); });
}

void UIMenuManager::OnDisable() {
  // Both listeners capture this and are removed by the same owner key they were added with.
  FacebookManager::onLoggedIn.RemoveListeners(this);
  FacebookManager::onAvatarLoaded.RemoveListeners(this);
}

}  // namespace game
