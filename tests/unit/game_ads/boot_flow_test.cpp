#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/ads_install.h"
#include "game/core/boot_scene.h"
#include "game/core/game_setup.h"

namespace game::testing {
namespace {

// The whole way from the boot screen into the game, on a platform whose ad library never
// answers: the watchdog hands over, once.
class BootFlow : public AdsTest {
 protected:
  ~BootFlow() override { ClearBootObjects(); }
};

TEST_F(BootFlow, ASilentAdLibraryStillLetsTheGameStartOnce) {
  system->SetReachable(true);
  ASSERT_TRUE(InstallGame(world));
  AdsInstallOptions options;
  options.desktopBridge = false;
  std::string error;
  ASSERT_TRUE(InstallAds(world, options, &error)) << error;
  int fightLoads = 0;
  world.RegisterScene("GamePlay", [&](rd::World&) { ++fightLoads; });
  world.LoadScene("Splash");
  Run(11.f);
  EXPECT_EQ(world.activeScene(), "Splash") << "waiting on the start-up watchdog";
  Run(1.f);
  EXPECT_EQ(world.activeScene(), "GamePlay") << "a first run goes into the tutorial";
  Run(15.f);
  EXPECT_EQ(fightLoads, 1);
  ASSERT_NE(AdsManager::Existing(), nullptr);
  EXPECT_EQ(AdsManager::Existing()->gameObject().name, "AdsManager") << "the boot scene's front survived the load";
}

}  // namespace
}  // namespace game::testing
