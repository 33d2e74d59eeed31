#include "engine/services/scripted_social_login.h"
#include "game/online/facebook_manager.h"
#include "tests/unit/game_menus/menu_fixture.h"

namespace game::testing {
namespace {

// The menu's social panel over the login manager and a scripted social login, across the
// starts of a player's game: each start is a new login manager and a new menu on the same
// preferences, as the next run of the game finds them.
class MenuSocialLogin : public MenuTest {
 protected:
  MenuSocialLogin() {
    profile().isFirstTut = true;
    profile().SetGem(5);
    system->SetReachable(true);
    social().profile = {{"id", "u-9"}, {"name", "Bea"}};
    social().userId = "u-9";
  }

  rd::ScriptedSocialLogin& social() { return dynamic_cast<rd::ScriptedSocialLogin&>(rd::Services::Of(world).social()); }
  // A new run of the game reaching its menu.
  void StartGame() {
    if (login) world.Destroy(&login->gameObject());
    login = world.CreateObject("FacebookManager")->AddComponent<FacebookManager>();
    Build();
    Open();
  }

  FacebookManager* login = nullptr;
};

TEST_F(MenuSocialLogin, TheLoginGemsArePaidOnceAcrossStarts) {
  StartGame();
  EXPECT_TRUE(Shown("ButtonLoginFB"));
  EXPECT_FALSE(Shown("PanelProfileFB"));
  Run(3);
  EXPECT_EQ(profile().Gem(), 5) << "paid before any login";
  Press("ButtonLoginFB");
  Run(1);
  EXPECT_EQ(profile().Gem(), 5 + MenuSocialPanel::kLoginGems);
  EXPECT_EQ(Stored().Gem(), 5 + MenuSocialPanel::kLoginGems);
  EXPECT_FALSE(Shown("ButtonLoginFB"));
  EXPECT_TRUE(Shown("PanelProfileFB"));
  EXPECT_EQ(menu->social.nameFB->text, "Bea");
  // A second tap's profile notice pays nothing.
  login->OnLoginClick();
  Run(1);
  EXPECT_EQ(profile().Gem(), 5 + MenuSocialPanel::kLoginGems);

  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    size_t profiles = social().profileRequests().size();
    StartGame();
    EXPECT_TRUE(Shown("PanelProfileFB")) << "the remembered player shows at once";
    Run(2);
    EXPECT_GT(social().profileRequests().size(), profiles) << "no auto-login";
    EXPECT_EQ(profile().Gem(), 5 + MenuSocialPanel::kLoginGems);
  }
}

TEST_F(MenuSocialLogin, ACancelledLoginLeavesTheButton) {
  social().outcome = rd::ScriptedSocialLogin::Outcome::kCancel;
  StartGame();
  Press("ButtonLoginFB");
  Run(1);
  EXPECT_TRUE(Shown("ButtonLoginFB"));
  EXPECT_FALSE(Shown("PanelProfileFB"));
  EXPECT_EQ(profile().Gem(), 5);
  EXPECT_FALSE(prefs().HasKey("auto_login"));
}

}  // namespace
}  // namespace game::testing
