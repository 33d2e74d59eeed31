/*
 * Drives the desktop sign-in through its whole life in scratch folders: asking for consent,
 * writing a local identity, reading it back on the next run and building a profile from it.
 * Requests only queue their results, and DeliverFinished hands them to the callbacks, so a test
 * makes a request, answers the consent question if one came, delivers and then looks at the
 * result. The Desktop helper wraps those steps. The identity file in the scratch folder is what
 * links one provider to the next, so tests inspect it directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/services/desktop_social_login.h"
#include "tests/unit/engine_services/temp_dir.h"

namespace rd {
namespace {

using testing_support::TempDir;

constexpr const char* kService = "http://127.0.0.1:8080/";

// A provider over a scratch folder whose consent question the test answers.
struct Desktop {
  explicit Desktop(const TempDir& dir, std::string accepted = "", std::string service = kService)
      : login(DesktopSocialLogin::Settings{dir.path(), true, "Ana", std::move(accepted), std::move(service)}) {
    // The answer function is stored rather than called, so LogIn can reply after the request has
    // returned. The lambda holds this, so a Desktop must stay where it was built.
    login.SetConsentAsker([this](const std::string& name, std::function<void(bool)> answer) {
      asked.push_back(name);
      pending = std::move(answer);
    });
    login.Init();
  }
  // Logs in; `consent` answers the question if one is asked. The result of the login.
  SocialLoginResult LogIn(bool consent) {
    SocialLoginResult result;
    bool came = false;
    login.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult& r) { result = r, came = true; });
    // The exchange empties pending before the answer runs, so a later LogIn that asks nothing
    // can't replay an old answer.
    if (pending) std::exchange(pending, nullptr)(consent);
    EXPECT_FALSE(came) << "a callback ran inside the call that asked for it";
    login.DeliverFinished();
    EXPECT_TRUE(came);
    return result;
  }
  SocialProfileResult Profile() {
    SocialProfileResult result;
    login.RequestProfile("/me?fields=id,name,email,picture.width(120).height(120)",
                         [&](const SocialProfileResult& r) { result = r; });
    login.DeliverFinished();
    return result;
  }

  DesktopSocialLogin login;
  std::vector<std::string> asked;
  std::function<void(bool)> pending;
};

TEST(DesktopSocialLogin, ConsentMakesALastingLocalIdentity) {
  TempDir dir;
  std::string id;
  {
    // The inner scope ends the first provider before the file is read, so what follows rests on
    // the saved identity.
    Desktop first(dir);
    EXPECT_TRUE(first.login.IsInitialized());
    EXPECT_FALSE(first.login.IsLoggedIn());
    SocialLoginResult result = first.LogIn(true);
    EXPECT_TRUE(result.loggedIn);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(first.asked, std::vector<std::string>{"Ana"});
    id = first.login.AccessTokenUserId();
    EXPECT_EQ(id.rfind("local-", 0), 0u) << id;
  }
  nlohmann::json stored = nlohmann::json::parse(dir.Read(DesktopSocialLogin::kIdentityFile));
  EXPECT_EQ(stored, (nlohmann::json{{"id", id}, {"name", "Ana"}}));

  // The next run is logged in by the file alone and is asked nothing.
  Desktop next(dir);
  EXPECT_TRUE(next.login.IsLoggedIn());
  // Consent is false here, so a question would have ended in a cancelled login; success shows none
  // was put.
  EXPECT_TRUE(next.LogIn(false).loggedIn);
  EXPECT_TRUE(next.asked.empty());
  EXPECT_EQ(next.login.AccessTokenUserId(), id);

  // Two sign-ins on two computers are two players.
  TempDir other;
  Desktop elsewhere(other);
  elsewhere.LogIn(true);
  EXPECT_NE(elsewhere.login.AccessTokenUserId(), id);
}

TEST(DesktopSocialLogin, CancellingChangesNothing) {
  TempDir dir;
  Desktop desktop(dir);
  SocialLoginResult result = desktop.LogIn(false);
  EXPECT_FALSE(result.loggedIn);
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(desktop.login.IsLoggedIn());
  EXPECT_EQ(desktop.login.AccessTokenUserId(), "");
  EXPECT_FALSE(desktop.Profile().ok());
  EXPECT_FALSE(std::filesystem::exists(dir / DesktopSocialLogin::kIdentityFile));
}

TEST(DesktopSocialLogin, AGivenNameIsAcceptedWithoutAQuestion) {
  TempDir dir;
  Desktop desktop(dir, "Script Hero");
  EXPECT_TRUE(desktop.LogIn(false).loggedIn);
  EXPECT_TRUE(desktop.asked.empty());
  EXPECT_EQ(desktop.Profile().fields["name"], "Script Hero");
}

TEST(DesktopSocialLogin, WithoutAScreenToAskOnTheLoginIsCancelled) {
  TempDir dir;
  // No consent asker is set and the accepted name is empty, so nobody can say yes; the login must
  // end as cancelled instead of hanging or succeeding.
  DesktopSocialLogin login({dir.path(), true, "Ana", "", kService});
  login.Init();
  SocialLoginResult result;
  login.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult& r) { result = r; });
  login.DeliverFinished();
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(login.IsLoggedIn());
}

TEST(DesktopSocialLogin, TheProfileIsBuiltHereWithoutAnInventedEmail) {
  struct Case {
    const char* name;
    const char* service;
    bool picture;
  };
  for (const Case& c : {Case{"with a service", kService, true}, Case{"without one", "", false}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Desktop desktop(dir, "", c.service);
    desktop.LogIn(true);
    SocialProfileResult profile = desktop.Profile();
    ASSERT_TRUE(profile.ok()) << profile.error;
    EXPECT_EQ(profile.fields["id"], desktop.login.AccessTokenUserId());
    EXPECT_EQ(profile.fields["name"], "Ana");
    EXPECT_FALSE(profile.fields.contains("email"));
    EXPECT_EQ(profile.fields.contains("picture"), c.picture);
    if (c.picture) {
      std::string url = profile.fields["picture"]["data"]["url"];
      EXPECT_EQ(url, DesktopSocialLogin::AvatarAddress(kService, desktop.login.AccessTokenUserId()));
      EXPECT_EQ(url.rfind(std::string(kService) + "avatar/", 0), 0u) << url;
      EXPECT_EQ(url.substr(url.size() - 4), ".png");
    }
  }
}

TEST(DesktopSocialLogin, AnUnreadableIdentityIsMovedAsideNotOverwritten) {
  TempDir dir;
  // Valid JSON, but the id is a number and there is no name, so it can't serve as an identity.
  // Loading leaves it in place; the sign-in that needs the file name moves it to the .unreadable
  // copy.
  dir.Write(DesktopSocialLogin::kIdentityFile, "{\"id\": 7}");
  Desktop desktop(dir);
  EXPECT_FALSE(desktop.login.IsLoggedIn());
  EXPECT_EQ(dir.Read(DesktopSocialLogin::kIdentityFile), "{\"id\": 7}") << "reading changed the file";
  EXPECT_TRUE(desktop.LogIn(true).loggedIn);
  EXPECT_EQ(dir.Read(std::string(DesktopSocialLogin::kIdentityFile) + ".unreadable"), "{\"id\": 7}");
  EXPECT_TRUE(nlohmann::json::parse(dir.Read(DesktopSocialLogin::kIdentityFile)).contains("id"));
}

TEST(DesktopSocialLogin, ARunThatSavesNothingKeepsTheSignInForItself) {
  TempDir dir;
  // The false turns saving off, and the accepted name is already given, so no asker is needed.
  DesktopSocialLogin login({dir.path(), false, "Ana", "Ana", kService});
  login.Init();
  login.LogInWithReadPermissions({"public_profile"}, nullptr);
  login.DeliverFinished();
  EXPECT_TRUE(login.IsLoggedIn());
  EXPECT_FALSE(std::filesystem::exists(dir / DesktopSocialLogin::kIdentityFile));
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(DesktopSocialLogin, NamesTheWebServiceTakes) {
  struct Case {
    std::string name;
    bool ok;
  };
  // The limit is 64 characters: 64 copies of the two-byte é make 128 bytes and pass, while 65
  // copies fail, just as 65 plain letters do.
  const Case cases[] = {
      {"Ana", true},
      {"Zoë Đặng", true},
      {std::string(64, 'x'), true},
      {std::string(65, 'x'), false},
      {Repeat("\xc3\xa9", 64), true},  // characters are counted, not bytes
      {Repeat("\xc3\xa9", 65), false},
      {"", false},
      {"tab\there", false},
      {"\xc3", false},       // cut short
      {"\xff\xfe", false},   // not UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(IsSocialName(c.name), c.ok) << c.name;
  // The system user name is run through the same rule, so the name found on the machine must
  // already be one the service takes.
  EXPECT_TRUE(IsSocialName(SystemUserName()));
}

}  // namespace
}  // namespace rd
