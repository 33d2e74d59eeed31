#pragma once
// The social login for the whole run. Once a login has succeeded ("auto_login" = 1) every later
// start logs in by itself: one second after start (retrying each second until the login service
// is ready), and again when the network probe finds the web service. A login asks for the
// profile; the profile makes the logged-in player, stores the id and name, posts the survival
// best, and tells the screens that listen. The player's picture is saved in the data folder so
// that screens can show it while offline.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/singleton.h"
#include "engine/services/social_login.h"
#include "engine/ui/ui_event.h"
#include "game/online/online_records.h"

namespace game {

class FacebookManager final : public rd::Singleton<FacebookManager> {
 public:
  static constexpr const char* kPermission = "public_profile";
  static constexpr const char* kProfilePath = "/me?fields=id,name,email,picture.width(120).height(120)";
  static constexpr const char* kAutoLoginKey = "auto_login";
  static constexpr const char* kAvatarFile = "avatarfb.png";
  static constexpr const char* kProbePath = "health";  // under the web service's address
  static constexpr float kAutoLoginDelay = 1.f;
  static constexpr float kProbeRetryDelay = 2.f;
  static constexpr int kProbeRetries = 5;  // after the first probe

  // Raised after each profile that came, in this order.
  static inline rd::UiEvent<> onLoggedIn, onGetPlayerData;
  // Raised when the player's picture has come (after the events above).
  static inline rd::UiEvent<> onAvatarLoaded;

  bool canLogin = false;
  std::optional<FacebookUser> player;
  bool hasInternet = false;
  int failTime = 0;

  void Start() override;
  void OnApplicationPause(bool paused) override;

  void OnLoginClick();
  // True for the profile notice of the login that first stored "auto_login" = 1: the one login
  // a reward is paid for. Read it while handling onLoggedIn.
  bool firstLogin() const { return firstLogin_; }
  // The picture to show for the player: the downloaded one, else the one saved in the data
  // folder, else "" (a name in the picture store).
  std::string AvatarPicture();

 private:
  rd::SocialLogin& social();
  rd::Sequence AutoLogin();
  rd::Sequence InternetChecking(float waiting);
  void Probe();
  void OnProbeAnswer(bool ok);
  void ContinueLogin();
  void LoggedInSteps();
  void OnProfile(const rd::SocialProfileResult& result);
  void GetAvatarPicture();
  void SaveAvatar(const std::string& picture);

  bool loggingIn_ = false;        // a login is asking: a second ask waits for its end
  bool storedAutoLogin_ = false;  // this run stored "auto_login" = 1 and has not paid for it yet
  bool firstLogin_ = false;
  std::string localAvatar_;       // the saved picture, once read
};

}  // namespace game
