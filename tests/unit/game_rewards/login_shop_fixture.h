#pragma once
// The main menu from its prefab with one reward popup beside it (the seven-day login or the shop,
// from its own prefab, as the menu scene places them), an ad front on a hand-answered bridge. The profile is past the tutorial, its first menu entry and the
// rating prompt.
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/render/rig_library.h"
#include "game/ads/ads_manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "tests/unit/game_ingame_ui/fake_ad_bridge.h"
#include "tests/unit/game_menus/menu_fixture.h"

namespace game::testing {

class RewardPopupTest : public MenuTest {
 protected:
  std::shared_ptr<FakeAdBridge> bridge = std::make_shared<FakeAdBridge>();
  rd::GameObject* rewards = nullptr;  // the reward popups' own canvas

  explicit RewardPopupTest(const char* popupPrefab) {
    profile().isFirstTut = true;
    profile().isFirstLogin7Day = true;
    prefs().SetInt("FirstRateCount", 2);  // the rating prompt is behind the player
    AdsManager::ResetFlags();
    AdBridge::Install(bridge);
    world.CreateObject("AdsManager")->AddComponent<AdsManager>()->LoadRewarded();
    LoadGiftSkins();
    rewards = world.CreateObject("MenuRewards");
    rewards->AddComponent<rd::Canvas>();
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load(popupPrefab, &errors);
    if (!prefab) {
      ADD_FAILURE() << (errors.empty() ? std::string(popupPrefab) + " did not load" : errors[0]);
      return;
    }
    rd::Instantiate(world, *prefab, rewards);
  }
  // The gift days show their characters, which the shipped rigs hold.
  static void LoadGiftSkins() {
    std::vector<std::string> errors;
    rd::RigLibrary::Global().LoadJson(nlohmann::json::parse(R"({"skins": {
        "Char/char_venom": {"color": "#202060"}, "Char/char_ironman": {"color": "#a06020"}},
      "animations": {"Idle/Idle": {"keys": [{"t": 0}]}}})"),
                                      "login_test.json", &errors);
  }
  ~RewardPopupTest() override {
    AdBridge::Install(nullptr);
    AdsManager::ResetFlags();
  }
  // A part of the reward popup by path from the canvas ("UILogin7Day/Content/ButtonClaim").
  rd::GameObject* Reward(const char* path) { return rewards->Find(path); }
  bool RewardShown(const char* path) {
    rd::GameObject* o = Reward(path);
    return o && o->activeInHierarchy();
  }
  void PressReward(const char* path) {
    rd::GameObject* o = Reward(path);
    auto* button = o ? o->GetComponent<rd::Button>() : nullptr;
    ASSERT_TRUE(button && o->activeInHierarchy()) << path;
    button->Click();
    Frame();
  }
};

}  // namespace game::testing
