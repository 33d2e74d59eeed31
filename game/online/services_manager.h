#pragma once
// The game's client of its web service: the quick-play opponent for the matchmaking screen, the
// player's country code, the ranking lists, and the posts of the survival high score and of the
// play statistics. Every request is a form POST to the service address; answers come back on the
// game loop in any order. Nothing is retried, no failure reaches the player: a failed fetch
// leaves what was there, a failed post is lost (the counts go out with the next one).
#include <functional>
#include <string>

#include "engine/core/singleton.h"
#include "engine/services/http_client.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/online/online_records.h"

namespace game {

class ServicesManager final : public rd::Singleton<ServicesManager> {
 public:
  static constexpr const char* kUnknownFlag = "flag_unknown";

  OpponentUser opponent;
  std::string urlServices;  // the service address; "" sends nothing
  // The matchmaking screen's opponent widgets, set by the screen that shows the search.
  rd::Handle<rd::Image> ava, flag;
  rd::Handle<rd::Label> name;

  void Awake() override;

  void GetRandomOpponent();
  void LoadCountryCode();
  // The ranking with `number` entries a list; `callback` runs only when an answer was read.
  void GetListHighScore(int number, std::function<void(const DataRanking&)> callback);
  // Through the posting gate.
  void PostPlayerScore(int score);
  void PostScoreOnlineMode(const std::string& topCharacter, int topWeapon);
  void PostSurvivalMode(const std::string& topCharacter, int topWeapon);
  // Downloads an http(s) picture into the picture store; `callback` gets its name there. A failed
  // download or a file that is not a picture is logged and the callback never runs.
  void LoadImgEnumerator(const std::string& url, std::function<void(const std::string& picture)> callback);

  // Shows `opponent` in the widgets that are set.
  void ShowOpponent();
  // The flag sprite of a country code (any case), or the neutral flag for one without a sprite.
  static std::string FlagSprite(const std::string& countryCode);

 private:
  void Post(const rd::FormFields& fields, rd::HttpClient::Callback done);
  bool PassesGate(const char* action);
  void PostThroughGate(const char* action, const rd::FormFields& fields);
};

}  // namespace game
