#pragma once
// The rewarded-video wrapper: load and show; a success means the video was watched to the end,
// a close follows every shown video.
#include <memory>
#include <string>

#include "engine/ui/ui_event.h"
#include "game/ads/ad_listener_event_args.h"
#include "game/ads/sdk_clients.h"

namespace game::SDK::Api {

class RewardedAdControl {
 public:
  using Event = rd::UiEvent<const AdListenerEventArgs&>;

  RewardedAdControl();
  ~RewardedAdControl();
  RewardedAdControl(const RewardedAdControl&) = delete;
  RewardedAdControl& operator=(const RewardedAdControl&) = delete;

  void RegisterListener() { client_->RegisterListener(); }
  void LoadRewardVideo(const std::string& placement) { client_->LoadRewardVideo(placement); }
  void ShowRewardVideo(const std::string& placement) { client_->ShowRewardVideo(placement); }

  Event AdRewardedVideoLoaded, AdRewardedVideoSuccess, AdRewardedVideoErrors, AdRewardedVideoClose;

 private:
  std::unique_ptr<IRewardedClient> client_;
};

}  // namespace game::SDK::Api
