/*
 * Sends the game's web requests and hands the answers to the widgets, the preferences or a
 * caller's callback. Form requests go through Post, which needs a service address; the three score
 * posts pass the login gate first. Pictures are fetched by plain GET and kept in the picture store
 * under their address. Answers arrive later, so callbacks that use the manager hold a handle and
 * check it before touching anything.
 */
#include "game/online/services_manager.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "engine/services/web_link.h"
#include "game/online/data_tracking_store.h"
#include "game/online/facebook_manager.h"
#include "game/online/service_requests.h"

namespace game {

namespace {

// The one place this client writes to the log. Answers are never logged: a ranking holds other
// players' ids and names.
void LogLine(const std::string& text) { rd::Log(rd::LogLevel::kInfo, "ragduel", "web service: %s", text.c_str()); }

// Logs the action and the response's description, never the body.
void LogFailure(const char* what, const rd::HttpResponse& response) {
  LogLine(std::string(what) + " failed: " + response.Describe());
}

}  // namespace

void ServicesManager::Awake() {
  // The manager outlives scene changes, so requests begun in one scene can still be answered in
  // the next.
  world().DontDestroyOnLoad(&gameObject());
  // An address already set on the object wins over the configured one.
  if (urlServices.empty()) urlServices = rd::Services::Of(world()).webServiceUrl();
}

void ServicesManager::Post(const rd::FormFields& fields, rd::HttpClient::Callback done) {
  // Without an address the request is dropped and done never runs, so callers cannot rely on it as
  // a sign of completion.
  if (urlServices.empty()) return;
  rd::Services::Of(world()).http().PostForm(urlServices, fields, std::move(done));
}

bool ServicesManager::PassesGate(const char* action) {
  // The login manager may not exist, in which case only a stored id can open the gate.
  FacebookManager* login = FacebookManager::Existing();
  bool known = login && login->player.has_value();
  if (MayPost(rd::Services::Of(world()).prefs(), known)) return true;
  LogLine(std::string(action) + ": Need to login first");
  return false;
}

void ServicesManager::GetRandomOpponent() {
  // The handle, unlike a raw this, can tell that the manager was destroyed before the answer came.
  rd::Handle<ServicesManager> self(this);
  Post(GetOpponentFields(), [self](const rd::HttpResponse& response) {
    ServicesManager* s = self.live();
    if (!s) return;
    if (!response.ok()) return LogFailure("get_opponent", response);
    std::optional<OpponentUser> read = OpponentUserFromJson(response.body);
    if (!read) return LogLine("get_opponent: the answer is not a JSON object");
    // The whole record is replaced, so avatar becomes empty again and the previous opponent's
    // picture is not shown under the new name.
    s->opponent = std::move(*read);
    // Name and flag appear at once; the picture follows in a second ShowOpponent when its download
    // ends.
    s->ShowOpponent();
    if (s->opponent.picture.empty()) return;
    s->LoadImgEnumerator(s->opponent.picture, [self, url = s->opponent.picture](const std::string& picture) {
      ServicesManager* s = self.live();
      // A later opponent may have replaced this one while its picture came.
      if (!s || s->opponent.picture != url) return;
      s->opponent.avatar = picture;
      s->ShowOpponent();
    });
  });
}

void ServicesManager::ShowOpponent() {
  if (rd::Label* label = name.live()) label->text = opponent.name;
  // The flag object is switched on here because its sprite is only meaningful once an opponent is
  // known.
  if (rd::Image* image = flag.live()) {
    image->sprite = FlagSprite(opponent.country);
    image->gameObject().SetActive(true);
  }
  if (rd::Image* image = ava.live()) image->picture = opponent.avatar;
}

std::string ServicesManager::FlagSprite(const std::string& countryCode) {
  // Sprite names are lower case: "VN" looks up "flag_vn". If the atlas has no such sprite,
  // kUnknownFlag is returned instead.
  std::string sprite = "flag_";
  for (char c : countryCode) sprite += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return rd::SpriteAtlas::Global().Find(sprite) ? sprite : kUnknownFlag;
}

void ServicesManager::LoadCountryCode() {
  rd::Handle<ServicesManager> self(this);
  Post(GetCountryCodeFields(), [self](const rd::HttpResponse& response) {
    ServicesManager* s = self.live();
    if (!s) return;
    if (!response.ok()) return LogFailure("get_countrycode", response);
    std::optional<std::string> code = CountryCodeFromAnswer(response.body);
    if (!code) return LogLine("get_countrycode: the answer is not a country code");
    // Only a checked code is stored, so a failed or odd answer leaves the earlier one in the
    // preferences.
    rd::Services::Of(s->world()).prefs().SetString(service_keys::kCountryCode, *code);
  });
}

void ServicesManager::GetListHighScore(int number, std::function<void(const DataRanking&)> callback) {
  // A negative number cast straight to size_t would become a huge cap; here zero and below keep no
  // entries, though the request still carries the number as given.
  size_t cap = number > 0 ? static_cast<size_t>(number) : 0;
  // This callback does not use the manager and so takes no handle. The caller's callback must
  // guard its own object, which may be gone when the answer comes.
  Post(GetOnlineNewFields(rd::Services::Of(world()).prefs(), number),
       [callback = std::move(callback), cap](const rd::HttpResponse& response) {
         if (!response.ok()) return LogFailure("get_online_new", response);
         LogLine("get_online_new: HTTP " + std::to_string(response.status) + ", " +
                 std::to_string(response.body.size()) + " bytes");
         std::optional<DataRanking> ranking = DataRankingFromJson(response.body, cap);
         if (!ranking) return LogLine("get_online_new: the answer is not a JSON object");
         if (callback) callback(*ranking);
       });
}

// The three posts: their answer is not read, a failure is only logged.
void ServicesManager::PostThroughGate(const char* action, const rd::FormFields& fields) {
  // The fields are already built when the gate is asked; a refusal simply discards them.
  if (!PassesGate(action)) return;
  // The lambda keeps the action pointer, not a copy of the text, so action must outlive the
  // request. The callers here pass string literals.
  Post(fields, [action](const rd::HttpResponse& response) {
    if (!response.ok()) LogFailure(action, response);
  });
}

void ServicesManager::PostPlayerScore(int score) {
  PostThroughGate("post_score", PostScoreFields(rd::Services::Of(world()).prefs(), score));
}

void ServicesManager::PostScoreOnlineMode(const std::string& topCharacter, int topWeapon) {
  PostThroughGate("post_online_mode", PostOnlineModeFields(rd::Services::Of(world()).prefs(),
                                                           DataTrackingStore::dataTracking(), topCharacter, topWeapon));
}

void ServicesManager::PostSurvivalMode(const std::string& topCharacter, int topWeapon) {
  PostThroughGate("post_survival_mode",
                  PostSurvivalModeFields(rd::Services::Of(world()).prefs(), DataTrackingStore::dataTracking(),
                                         topCharacter, topWeapon));
}

void ServicesManager::LoadImgEnumerator(const std::string& url,
                                        std::function<void(const std::string& picture)> callback) {
  rd::Services& services = rd::Services::Of(world());
  // A picture already in the store runs the callback before this function returns, so callers must
  // have their state ready before the call.
  if (services.pictures().Has(url)) {
    if (callback) callback(url);
    return;
  }
  if (!rd::IsWebLink(url)) return LogLine("picture: not an http or https address");
  rd::Handle<ServicesManager> self(this);
  // The response size is limited to kPictureBytes, as the address comes from an answer and may
  // point at anything.
  services.http().Get(url, rd::HttpLimits::kPictureBytes,
                      [self, url, callback = std::move(callback)](const rd::HttpResponse& response) {
                        ServicesManager* s = self.live();
                        if (!s) return;
                        if (!response.ok()) return LogFailure("picture", response);
                        std::string error;
                        std::optional<rd::Picture> picture = rd::PictureStore::Decode(response.body, &error);
                        if (!picture) return LogLine("picture: " + error);
                        // The address serves as the store name, so the Has test above finds it
                        // next time and the callback receives the same string. Put comes before
                        // the callback, which may show the picture at once.
                        rd::Services::Of(s->world()).pictures().Put(url, std::move(*picture));
                        if (callback) callback(url);
                      });
}

}  // namespace game
