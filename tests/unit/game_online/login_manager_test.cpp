/*
 * Drives FacebookManager with a scripted social login and an HTTP client that only records, so
 * every answer comes when the test gives it. The manager probes the web service and asks for a
 * login after a tap, by itself on a later start, or when the probe succeeds. A login leads to the
 * profile, then to the stored id and name and the posted best score, and last to the two notices.
 * The fakes must be installed and scripted before StartManager, because the manager starts probing
 * within its first frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/services/recording_http_client.h"
#include "engine/services/scripted_social_login.h"
#include "engine/services/services.h"
#include "game/online/facebook_manager.h"
#include "game/online/services_manager.h"
#include "tests/unit/game_core/core_fixture.h"

namespace game::testing {
namespace {

using Outcome = rd::ScriptedSocialLogin::Outcome;
constexpr const char* kLoginServiceUrl = "http://127.0.0.1:8080/";
// This is the service URL with the probe's path added, so the two constants have to change
// together.
constexpr const char* kLoginProbeUrl = "http://127.0.0.1:8080/health";

class LoginManager : public CoreTest {
 protected:
  LoginManager() {
    auto client = std::make_unique<rd::RecordingHttpClient>();
    // The plain pointer is taken before the move hands the client to the services; it is good only
    // while the services keep this client.
    http = client.get();
    services().SetHttp(std::move(client));
    auto fake = std::make_unique<rd::ScriptedSocialLogin>();
    social = fake.get();
    services().SetSocial(std::move(fake));
    services().SetWebServiceUrl(kLoginServiceUrl);
    social->userId = "u-7";
    social->profile = {{"id", "u-7"}, {"name", "Ana"}, {"email", "ana@example.org"}};
    // Stored() runs inside the listener, so each notice carries what was saved and posted at that
    // very moment, not at the end of the test.
    FacebookManager::onLoggedIn.AddListener([this] { notices.push_back(Notice{"loggedIn", Stored()}); });
    FacebookManager::onGetPlayerData.AddListener([this] { notices.push_back(Notice{"playerData", Stored()}); });
  }
  // The events are static and the listeners capture this fixture. Left behind, they would be
  // called for a fixture that no longer exists.
  ~LoginManager() override {
    FacebookManager::onLoggedIn.RemoveAllListeners();
    FacebookManager::onGetPlayerData.RemoveAllListeners();
  }

  // What was stored and sent when a notice came.
  struct Notice {
    std::string event;
    std::string storedAtNotice;
  };
  // Joins the stored id, the stored name and the number of scores posted, with "-" for a missing
  // value, as in "u-7/Ana/1".
  std::string Stored() {
    return prefs().GetString("fb_userID", "-") + "/" + prefs().GetString("fb_name", "-") + "/" + std::to_string(Sent("post_score"));
  }
  int Sent(const std::string& action) {
    int n = 0;
    for (const auto& r : http->requests())
      if (r.post && r.body.rfind("action=" + action + "&", 0) == 0) ++n;
    return n;
  }
  int Probes() {
    int n = 0;
    for (const auto& r : http->requests()) n += !r.post && r.url == kLoginProbeUrl;
    return n;
  }
  // Answers the probes asked so far.
  void AnswerProbes(bool reachable) {
    // Goes by index because the client's answers are addressed by index. The size is read again on
    // each turn, so a request added by an answer is looked at too.
    for (size_t i = 0; i < http->requests().size(); ++i) {
      const auto& r = http->requests()[i];
      // Requests already answered are skipped, so the helper can be called again and again and
      // replies to each probe once.
      if (r.post || r.answered || r.url != kLoginProbeUrl) continue;
      if (reachable) http->AnswerOk(i, "ok");
      else http->Fail(i, "no route to host");
    }
  }
  // In this fixture StartManager makes a FacebookManager. The one frame is enough for it to start
  // and send its first probe.
  FacebookManager* StartManager() {
    rd::GameObject* o = world.CreateObject("FacebookManager");
    manager = o->AddComponent<FacebookManager>();
    world.Frame(0.02f);
    return manager;
  }

  rd::RecordingHttpClient* http = nullptr;
  rd::ScriptedSocialLogin* social = nullptr;
  FacebookManager* manager = nullptr;
  std::vector<Notice> notices;
};

TEST_F(LoginManager, ALoginByTapStoresThePlayerPostsTheBestAndTellsTheScreens) {
  struct Case {
    const char* name;
    Outcome outcome;
    std::string profileError;
    int autoLogin;                 // stored afterwards (-1: absent)
    std::vector<std::string> events;
  };
  // With a profile error the login itself went through, so auto_login is stored, but without a
  // profile there is no player, no post and no notice.
  const Case cases[] = {
      {"success", Outcome::kAccept, "", 1, {"loggedIn", "playerData"}},
      {"cancel", Outcome::kCancel, "", -1, {}},
      {"failure", Outcome::kFail, "", -1, {}},
      {"profile error", Outcome::kAccept, "HTTP 500", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().DeleteAll();
    // The fraction shows how the score is posted: 12.9 goes out as 12, cut and not rounded.
    prefs().SetFloat("HighScore", 12.9f);
    http->Clear();
    notices.clear();
    social->loggedIn = false;
    social->outcome = c.outcome;
    social->profileError = c.profileError;
    // The manager of the case before goes away first, so its player and timers cannot answer for
    // this case.
    if (manager) world.Destroy(&manager->gameObject());
    StartManager();
    AnswerProbes(true);
    // The scripted login keeps its requests from one case to the next, so the test compares growth
    // and not totals.
    size_t asked = social->loginRequests().size();
    Run(3);  // no auto-login for a player who never logged in
    EXPECT_EQ(social->loginRequests().size(), asked);
    manager->OnLoginClick();
    Run(0.1f);
    ASSERT_EQ(social->loginRequests().size(), asked + 1);
    EXPECT_EQ(social->loginRequests().back(), std::vector<std::string>{"public_profile"});
    EXPECT_EQ(prefs().HasKey("auto_login") ? prefs().GetInt("auto_login") : -1, c.autoLogin);
    std::vector<std::string> events;
    for (const Notice& n : notices) events.push_back(n.event);
    EXPECT_EQ(events, c.events);
    // A player is held exactly when the notices were sent.
    EXPECT_EQ(manager->player.has_value(), !c.events.empty());
    if (c.events.empty()) {
      EXPECT_FALSE(prefs().HasKey("fb_userID"));
      EXPECT_EQ(Sent("post_score"), 0);
      continue;
    }
    // Id and name are stored, and the best posted whole, before the screens hear of it.
    for (const Notice& n : notices) EXPECT_EQ(n.storedAtNotice, "u-7/Ana/1");
    EXPECT_EQ(http->requests().back().body, "action=post_score&userID=u-7&name=Ana&authen_type=fb&score=12");
    EXPECT_EQ(manager->player->email, "ana@example.org");
    EXPECT_EQ(reports->reports.back(), (RecordingUserProperties::Report{"social_id", "u-7"}));
  }
}

TEST_F(LoginManager, ALaterStartLogsInByItselfOnceTheServiceIsReady) {
  struct Case {
    const char* name;
    int initCallsNeeded;
    float loginAfter;  // seconds after start
  };
  // The service is tried once a second: ready at the first call it logs in after 1 s, ready at the
  // third after 3 s.
  for (const Case& c : {Case{"ready at once", 1, 1.f}, Case{"slow to start", 3, 3.f}}) {
    SCOPED_TRACE(c.name);
    prefs().DeleteAll();
    prefs().SetInt("auto_login", 1);
    // initCalls() keeps counting across the cases, so the calls made so far are added to get the
    // wanted number of fresh ones.
    social->initCallsNeeded = c.initCallsNeeded + social->initCalls();
    social->loggedIn = true;  // the token of the earlier run
    notices.clear();
    if (manager) world.Destroy(&manager->gameObject());
    StartManager();
    AnswerProbes(true);
    size_t asked = social->profileRequests().size();
    int activations = social->activations();
    // Stops 0.1 s before the expected login and then runs to 0.1 s after it, which pins the moment
    // from both sides.
    Run(c.loginAfter - 0.1f);
    EXPECT_EQ(social->profileRequests().size(), asked);
    EXPECT_EQ(social->activations(), activations);
    Run(0.2f);
    EXPECT_EQ(social->profileRequests().size(), asked + 1);
    EXPECT_EQ(social->activations(), activations + 1);
    EXPECT_EQ(notices.size(), 2u);
    Run(5);
    EXPECT_EQ(social->profileRequests().size(), asked + 1) << "the probe logged in a player already logged in";
    EXPECT_TRUE(manager->firstLogin() == false);
  }
}

TEST_F(LoginManager, WithoutTheServiceTheProbeTriesSixTimesThenWaitsForTheAppToReturn) {
  StartManager();
  // Twenty seconds is far longer than the six tries need, so a seventh would show up here.
  for (int second = 0; second < 20; ++second) {
    AnswerProbes(false);
    Run(1);
  }
  EXPECT_EQ(Probes(), 6);
  EXPECT_FALSE(manager->hasInternet);
  manager->OnApplicationPause(true);
  Run(0.1f);
  EXPECT_EQ(Probes(), 6) << "going to the background probes nothing";
  manager->OnApplicationPause(false);
  Run(0.1f);
  EXPECT_EQ(Probes(), 7);
}

TEST_F(LoginManager, TheProbeLogsInARememberedPlayerWhoseTokenWasLost) {
  prefs().SetInt("auto_login", 1);
  // The player is remembered but the token is gone, so this time the login has to be asked for
  // again.
  social->loggedIn = false;
  StartManager();
  EXPECT_EQ(Probes(), 1);
  AnswerProbes(true);
  Run(0.1f);
  EXPECT_TRUE(manager->hasInternet);
  EXPECT_EQ(social->loginRequests().size(), 1u);
  Run(2);  // the auto-login second finds the player logged in: no second question
  EXPECT_EQ(social->loginRequests().size(), 1u);
  EXPECT_TRUE(manager->player.has_value());
}

TEST_F(LoginManager, ThePlayersPictureIsSavedForTheNextRun) {
  // The process id in the name keeps test programs running side by side out of each other's
  // directory.
  std::string dir = (std::filesystem::temp_directory_path() / ("rd_avatar_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  services().SetDataDir(dir);
  rd::Picture red{2, 2, std::vector<uint8_t>(16, 0)};
  // Four pixels of four bytes each: setting bytes i and i + 3 to 255 makes every pixel red and
  // opaque.
  for (size_t i = 0; i < 16; i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
  ASSERT_TRUE(rd::PictureStore::WritePng(red, dir + "/sent.png"));
  std::ifstream sent(dir + "/sent.png", std::ios::binary);
  // The PNG's raw bytes become the body of the download's answer below.
  std::string png((std::istreambuf_iterator<char>(sent)), std::istreambuf_iterator<char>());

  social->profile["picture"] = {{"data", {{"url", "http://127.0.0.1:8080/avatar/3.png"}}}};
  StartManager();
  EXPECT_EQ(manager->AvatarPicture(), "") << "a picture before any was saved";
  manager->OnLoginClick();
  Run(0.1f);
  const auto& requests = http->requests();
  auto download = std::find_if(requests.begin(), requests.end(),
                               [](const auto& r) { return !r.post && r.url == "http://127.0.0.1:8080/avatar/3.png"; });
  ASSERT_NE(download, requests.end());
  // The client wants a position in its list, so the iterator is turned back into an index.
  http->AnswerOk(static_cast<size_t>(download - requests.begin()), png);
  Run(0.1f);
  EXPECT_EQ(manager->AvatarPicture(), "http://127.0.0.1:8080/avatar/3.png");
  ASSERT_TRUE(std::filesystem::exists(dir + "/avatarfb.png"));

  // The next run shows the saved picture before (or without) any download.
  world.Destroy(&manager->gameObject());
  // The object is gone, so the pointer is cleared before StartManager sets a new one.
  manager = nullptr;
  StartManager();
  // No request of this second manager has been answered, so the picture can only come from the
  // file saved before.
  std::string saved = manager->AvatarPicture();
  ASSERT_NE(saved, "");
  const rd::Picture* shown = services().pictures().Find(saved);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->width, 2);
  // The pixels must match byte for byte after being sent, saved and loaded again.
  EXPECT_EQ(shown->rgba, red.rgba);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::testing
