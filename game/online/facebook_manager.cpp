/*
 * Handles the social login, the check that the web service can be reached, and the player's
 * profile and picture. Start launches two sequences, one bringing up the login service and one
 * probing the web service, and either may begin an automatic login. A login runs from OnLoginClick
 * through ContinueLogin and LoggedInSteps to OnProfile, with loggingIn_ set throughout so that two
 * never overlap. Answers arrive later through a handle and are dropped if the manager is gone by
 * then.
 */
#include "game/online/facebook_manager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/core/user_property_reporter.h"
#include "game/online/service_requests.h"
#include "game/online/services_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

constexpr size_t kProbeBytes = 1024;
constexpr const char* kSavedAvatarName = "saved:avatarfb.png";

// Login lines never carry the token, the player's id or the profile: only what happened.
void LogLoginLine(const std::string& text) {
  // The text goes in as an argument, not as the format, so a percent sign in an error message is
  // printed as it is.
  rd::Log(rd::LogLevel::kInfo, "ragduel", "social login: %s", text.c_str());
}

std::string TextField(const nlohmann::json& fields, const char* key) {
  auto it = fields.find(key);
  return it != fields.end() && it->is_string() ? it->get<std::string>() : "";
}

// "picture" → "data" → "url", when the profile has one.
std::string PictureAddress(const nlohmann::json& fields) {
  const nlohmann::json* at = &fields;
  for (const char* key : {"picture", "data", "url"}) {
    // Each level is tested before it is entered, because indexing a constant JSON object with a
    // missing key is undefined. {"picture": {"data": {"url": "x"}}} gives "x", while a "picture"
    // that is plain text gives "".
    if (!at->is_object() || !at->contains(key)) return "";
    at = &(*at)[key];
  }
  return at->is_string() ? at->get<std::string>() : "";
}

}  // namespace

rd::SocialLogin& FacebookManager::social() { return rd::Services::Of(world()).social(); }

void FacebookManager::Start() {
  world().DontDestroyOnLoad(&gameObject());
  canLogin = rd::Services::Of(world()).prefs().GetInt(kAutoLoginKey, 0) == 1;
  social().Init();
  StartSequence(AutoLogin());
  StartSequence(InternetChecking(0));
}

// Asks for the login service again after each delay until it is up. An automatic login follows
// only if an earlier one was remembered in canLogin.
rd::Sequence FacebookManager::AutoLogin() {
  while (true) {
    co_await rd::Seconds(kAutoLoginDelay);
    if (social().IsInitialized()) break;
    social().Init();
  }
  social().ActivateApp();
  if (canLogin) OnLoginClick();
}

// The probe asks our own web service whether it is there, so no outside site is contacted.
rd::Sequence FacebookManager::InternetChecking(float waiting) {
  if (waiting > 0) co_await rd::Seconds(waiting);
  Probe();
}

void FacebookManager::Probe() {
  std::string url = ServicesManager::Instance()->urlServices;
  // Without an address there is nothing to ask, which counts as a failed probe and uses up a
  // retry.
  if (url.empty()) return OnProbeAnswer(false);
  if (url.back() != '/') url += '/';
  rd::Handle<FacebookManager> self(this);
  rd::Services::Of(world()).http().Get(url + kProbePath, kProbeBytes, [self](const rd::HttpResponse& response) {
    if (FacebookManager* m = self.live()) m->OnProbeAnswer(response.ok());
  });
}

void FacebookManager::OnProbeAnswer(bool ok) {
  hasInternet = ok;
  if (!hasInternet) {
    // The first failure and kProbeRetries further ones are allowed, so N retries make N + 1
    // probes. After that the probing rests until the application resumes.
    if (failTime >= kProbeRetries) return;
    ++failTime;
    StartSequence(InternetChecking(kProbeRetryDelay));
    return;
  }
  failTime = 0;
  // The sequence in AutoLogin may have started a login already; OnLoginClick then returns at once.
  if (!social().IsLoggedIn() && canLogin) OnLoginClick();
}

// Acts only on resuming while the service is still unreachable, and gives the probe its full
// number of retries again.
void FacebookManager::OnApplicationPause(bool paused) {
  if (paused || hasInternet) return;
  failTime = 0;
  StartSequence(InternetChecking(0));
}

void FacebookManager::OnLoginClick() {
  if (loggingIn_) return;
  // Stays set until the profile answer, a failed or cancelled login, or a failed start of the
  // service clears it. A new path that ends the login must clear it too, or later logins are
  // ignored.
  loggingIn_ = true;
  if (social().IsInitialized()) return ContinueLogin();
  rd::Handle<FacebookManager> self(this);
  social().Init([self] {
    FacebookManager* m = self.live();
    if (!m) return;
    if (m->social().IsInitialized()) return m->ContinueLogin();
    m->loggingIn_ = false;
    rd::Log(rd::LogLevel::kError, "ragduel", "social login: the login service did not start");
  });
}

void FacebookManager::ContinueLogin() {
  if (social().IsLoggedIn()) return LoggedInSteps();
  rd::Handle<FacebookManager> self(this);
  social().LogInWithReadPermissions({kPermission}, [self](const rd::SocialLoginResult& result) {
    FacebookManager* m = self.live();
    if (!m) return;
    if (result.loggedIn) return m->LoggedInSteps();
    m->loggingIn_ = false;
    LogLoginLine(result.error.empty() ? "User cancelled login" : "the login failed: " + result.error);
    if (Manager* manager = Manager::Existing())
      manager->ShowMessage(ResourceManager::GetString("toast_login_cancelled"));
  });
}

void FacebookManager::LoggedInSteps() {
  if (!canLogin) {
    rd::Services::Of(world()).prefs().SetInt(kAutoLoginKey, 1);
    // Remembers that this login was the first to switch on automatic login; OnProfile needs to
    // know, and by then canLogin is already true.
    storedAutoLogin_ = true;
  }
  rd::Handle<FacebookManager> self(this);
  social().RequestProfile(kProfilePath, [self](const rd::SocialProfileResult& result) {
    if (FacebookManager* m = self.live()) m->OnProfile(result);
  });
  canLogin = true;
}

void FacebookManager::OnProfile(const rd::SocialProfileResult& result) {
  // Cleared before the result is examined, so a failed profile request does not block another
  // login. In that case storedAutoLogin_ stays set, and the next profile that arrives still counts
  // as the first login.
  loggingIn_ = false;
  if (!result.ok()) return LogLoginLine("the profile request failed: " + result.error);
  FacebookUser user;
  user.userID = social().AccessTokenUserId();
  UserPropertyReporter::Send("social_id", user.userID);
  user.userName = TextField(result.fields, "name");
  user.email = TextField(result.fields, "email");
  user.avatarURL = PictureAddress(result.fields);
  // An unchanged address keeps the picture already loaded, so it can be shown while
  // GetAvatarPicture fetches it again.
  if (player && player->avatarURL == user.avatarURL) user.avatar = player->avatar;
  player = std::move(user);
  GetAvatarPicture();
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  prefs.SetString(service_keys::kUserId, player->userID);
  prefs.SetString(service_keys::kUserName, player->userName);
  // The id is stored now, so the score goes out at once.
  ServicesManager::Instance()->PostPlayerScore(static_cast<int>(prefs.GetFloat(GameParameter::HighScore_Survival, 0)));
  // firstLogin_ is true only while the two events below run, so listeners must read it during the
  // call.
  firstLogin_ = storedAutoLogin_;
  storedAutoLogin_ = false;
  onLoggedIn.Invoke();
  onGetPlayerData.Invoke();
  firstLogin_ = false;
}

void FacebookManager::GetAvatarPicture() {
  if (!player || player->avatarURL.empty()) return;
  rd::Handle<FacebookManager> self(this);
  std::string url = player->avatarURL;
  ServicesManager::Instance()->LoadImgEnumerator(url, [self, url](const std::string& picture) {
    FacebookManager* m = self.live();
    // A later profile may have named another picture while this one came.
    if (!m || !m->player || m->player->avatarURL != url) return;
    m->player->avatar = picture;
    m->SaveAvatar(picture);
    onAvatarLoaded.Invoke();
  });
}

void FacebookManager::SaveAvatar(const std::string& picture) {
  rd::Services& services = rd::Services::Of(world());
  const rd::Picture* shown = services.pictures().Find(picture);
  // Nothing is written when the picture is not in the store, there is no data directory, or the
  // services are read-only.
  if (!shown || services.dataDir().empty() || services.readOnly()) return;
  std::string path = (std::filesystem::path(services.dataDir()) / kAvatarFile).string();
  std::string error;
  if (!rd::PictureStore::WritePng(*shown, path, &error)) LogLoginLine("the picture was not saved: " + error);
}

// Returns a picture's name in the store, not its bytes. The logged-in player's picture comes
// first, then the saved file, which lets a picture show before any login.
std::string FacebookManager::AvatarPicture() {
  if (player && !player->avatar.empty()) return player->avatar;
  if (!localAvatar_.empty()) return localAvatar_;
  rd::Services& services = rd::Services::Of(world());
  if (services.dataDir().empty()) return "";
  std::ifstream in(std::filesystem::path(services.dataDir()) / kAvatarFile, std::ios::binary);
  if (!in) return "";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::optional<rd::Picture> picture = rd::PictureStore::Decode(bytes.str());
  if (!picture) return "";
  services.pictures().Put(kSavedAvatarName, std::move(*picture));
  // Remembering the name means the file is decoded once. After a failed read it stays empty, so
  // the next call tries the file again.
  localAvatar_ = kSavedAvatarName;
  return localAvatar_;
}

}  // namespace game
