/*
 * Builds a small scene in code and drives the ad front from it: two buttons, a status line and a
 * hidden badge, all tied to one AdTestPanel. Build first makes sure that an AdsManager and a
 * started bridge exist, then gives the panel handles to the pieces it changes later. From then on
 * the panel keeps an interstitial requested and rewrites the status text in Update.
 */
#include "game/ads/ad_test_scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ad_bridge_start.h"
#include "game/ads/ad_widgets.h"
#include "game/ads/ads_manager.h"
#include "game/ads/constant_sdk.h"
#include "game/ads/orvane_constant.h"
#include "game/core/constant.h"

namespace game {

namespace {

constexpr const char* kTestPlacement = "back_menu";

void Build(rd::World& world) {
  using namespace ad_widgets;
  // Straight into this screen the boot scene never ran: bring the ad front up here.
  if (!AdsManager::Existing()) world.CreateObject("AdsManager")->AddComponent<AdsManager>();
  // The manager has to exist before this call: the bridge's answer reaches Init only if
  // AdsManager::Existing() finds one at that moment. The empty callback is fine, since
  // StartAdBridge tests it before calling.
  if (!ConstantSdk::sdkControl) StartAdBridge({});

  rd::GameObject* root = world.CreateObject(AdTestPanel::kScene);
  root->AddComponent<rd::Canvas>();
  rd::GameObject* back = world.CreateObject("AdTestBackground", root);
  back->AddComponent<rd::RectTransform>()->Stretch();
  back->AddComponent<rd::Image>()->color = rd::Color::Rgb(0x2b3445);
  auto* panel = root->AddComponent<AdTestPanel>();
  panel->status.Reset(Text(*Node(*back, "AdTestStatus", {0.5f, 0.25f}, {}, {1400, 120}), "", 48, rd::Color{1, 1, 1, 1}));
  // The click listeners capture this handle instead of the raw pointer, so a click that comes
  // after the panel is gone does nothing.
  rd::Handle<AdTestPanel> self(panel);
  PillButton(*back, "AdTestVideo", {0.5f, 0.5f}, {-300, 0}, {480, 130}, kGold, "Rewarded video", 44, kInk)
      ->onClick.AddListener([self] {
        if (AdTestPanel* p = self.live()) p->WatchVideo();
      });
  PillButton(*back, "AdTestInterstitial", {0.5f, 0.5f}, {300, 0}, {480, 130}, kGold, "Interstitial", 44, kInk)
      ->onClick.AddListener([self] {
        if (AdTestPanel* p = self.live()) p->ShowInterstitial();
      });
  rd::GameObject* badge = Node(*back, "AdTestPaid", {0.5f, 0.75f}, {}, {360, 90});
  Box(*badge, rd::Color::Rgb(0x3ddc84), 45, 5);
  Text(*badge, "Paid", 44, kInk);
  badge->SetActive(false);
  panel->paidBadge.Reset(badge);
}

}  // namespace

void AdTestPanel::Start() {
  if (AdsManager* ads = AdsManager::Existing()) ads->LoadFullAds(kTestPlacement);
}

// An interstitial is kept loading whenever none is on its way, so the button always has one soon.
void AdTestPanel::Update() {
  AdsManager* ads = AdsManager::Existing();
  // The flag is raised when a load is requested, not when it completes, so this check in Update
  // starts one load and stays quiet until an error or a dismissal clears it.
  if (ads && !AdsManager::IsFullAdsReady()) ads->LoadFullAds(kTestPlacement);
  if (rd::Label* label = status.get())
    label->text = std::string("video ready: ") + (AdsManager::IsRewardReady() ? "yes" : "no") +
                  "    rewards paid: " + std::to_string(paid_);
}

void AdTestPanel::WatchVideo() {
  AdsManager* ads = AdsManager::Existing();
  if (!ads) return;
  // Passing the panel as owner protects the captured `this`: the action is dropped if the panel is
  // gone when the video succeeds. With no video ready the action is not kept, and the click can at
  // most start a new load.
  ads->ShowRewarded(
      [this] {
        ++paid_;
        Orvane::Constant::LogCoinFlow("ad_test", "in", 1);
        if (rd::GameObject* badge = paidBadge.get()) badge->SetActive(true);
      },
      Constant::RA_FREE_COIN_MENU, *this);
}

void AdTestPanel::ShowInterstitial() {
  if (AdsManager* ads = AdsManager::Existing()) ads->ShowFullAds(kTestPlacement);
}

void RegisterAdTestScene(rd::World& world) { world.RegisterScene(AdTestPanel::kScene, Build); }

}  // namespace game
