/*
 * Fills the social panel from the preferences saved on the device, so a player who logged in
 * earlier sees the profile without a new login. A click starts the login; its notices come back
 * through the listeners and end in InitFacebook, the one place that sets name, flag and picture.
 * Listen and StopListening use the owning menu as their key and have to be called as a pair.
 */
#include "game/menus/menu_social_panel.h"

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

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char may hold. "US" becomes "us".
std::string LowerCountryCode(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void MenuSocialPanel::Fields(MenuSocialPanel& s, rd::FieldReader& f) {
  f.Ref("buttonLoginFB", &s.buttonLoginFB)
      .Ref("panelProfileFB", &s.panelProfileFB)
      .Ref("avatarFB", &s.avatarFB)
      .Ref("flagFB", &s.flagFB)
      .Ref("nameFB", &s.nameFB);
}

// Leaves the panel as it is unless "auto_login" is stored as 1. It can run again at each notice,
// since it only sets the same widgets anew.
void MenuSocialPanel::InitFacebook() {
  rd::PrefStore& prefs = rd::Services::Of(owner_.world()).prefs();
  if (prefs.GetInt("auto_login", 0) != 1) return;
  UIMenuManager::Show(buttonLoginFB, false);
  UIMenuManager::Show(panelProfileFB, true);
  if (rd::Label* name = nameFB.live()) name->text = prefs.GetString("fb_name");
  if (rd::Image* flag = flagFB.live()) flag->sprite = ServicesManager::FlagSprite(LowerCountryCode(prefs.GetString("country_code")));
  bool online = rd::Services::Of(owner_.world()).system().InternetReachable();
  // Being offline brings up the popup but does not end the fill; the picture is still set below.
  if (!online) owner_.ShowPopupNoInternet();
  // The downloaded picture when there is one, else the one saved in the data folder (offline too).
  FacebookManager* login = FacebookManager::Existing();
  std::string picture = login ? login->AvatarPicture() : "";
  if (rd::Image* avatar = avatarFB.live(); avatar && !picture.empty()) avatar->picture = picture;
}

void MenuSocialPanel::OnFbClick() {
  owner_.Click(false);
  // Offline, the click ends here, before either manager is asked for anything.
  if (!rd::Services::Of(owner_.world()).system().InternetReachable()) return owner_.ShowPopupNoInternet();
  FacebookManager::Instance()->OnLoginClick();
  ServicesManager::Instance()->LoadCountryCode();
}

void MenuSocialPanel::OnSocialLoggedIn(bool firstLogin) {
  UIMenuManager::Show(buttonLoginFB, false);
  UIMenuManager::Show(panelProfileFB, true);
  if (firstLogin) {
    owner_.SetGemNoText(kLoginGems);
    owner_.CallStartEffectGem(UIMenuManager::kAnchorSocialGem, kLoginGems);
  }
  // Repeats the two switches above only when "auto_login" is 1; those above turn the panel over in
  // any case.
  InitFacebook();
}

void MenuSocialPanel::Listen() {
  FacebookManager::onLoggedIn.AddListener(&owner_, [this] {
    FacebookManager* login = FacebookManager::Existing();
    OnSocialLoggedIn(login && login->firstLogin());
  });
  // The picture can arrive after the logged-in notice, so the panel is filled a second time.
  FacebookManager::onAvatarLoaded.AddListener(&owner_, [this] { InitFacebook(); });
}

// The lambdas capture the panel, so this has to run before the panel goes away.
void MenuSocialPanel::StopListening() {
  FacebookManager::onLoggedIn.RemoveListeners(&owner_);
  FacebookManager::onAvatarLoaded.RemoveListeners(&owner_);
}

}  // namespace game
