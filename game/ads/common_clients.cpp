/*
 * Stands in for the bridge clients by writing a log line for each call and doing nothing more. No
 * loaded, error or finish event follows from these calls, so code waiting for one must be able to
 * go on without it.
 */
#include "game/ads/common_clients.h"

#include "engine/core/log.h"

namespace game::SDK::Common {

namespace {
// Loading a video for "reward_ads" logs "ads: load rewarded reward_ads (no ad bridge here)".
void Log(const char* call, const std::string& what = "") {
  rd::Log(rd::LogLevel::kInfo, "ragduel", "ads: %s %s (no ad bridge here)", call, what.c_str());
}
}  // namespace

void DummyInterstitialClient::RegisterListener() { Log("interstitial listener"); }
void DummyInterstitialClient::LoadAds(const std::string& placement) { Log("load interstitial", placement); }
void DummyInterstitialClient::ShowAds(const std::string& placement) { Log("show interstitial", placement); }

void DummyRewardedClient::RegisterListener() { Log("rewarded listener"); }
void DummyRewardedClient::LoadRewardVideo(const std::string& placement) { Log("load rewarded", placement); }
void DummyRewardedClient::ShowRewardVideo(const std::string& placement) { Log("show rewarded", placement); }

void DummySDKClient::Init(const std::string& applicationId, int) { Log("start", applicationId); }
// The attribution key, like the ad unit id below, is left out of the log line.
void DummySDKClient::InitAF(const std::string&) { Log("attribution"); }
void DummySDKClient::SetDefaultAdsIrl(const std::string&) { Log("default ad unit"); }
std::string DummySDKClient::GetMoreApp() {
  Log("cross-promotion list");
  return "";
}
void DummySDKClient::ShowBanner(const std::string& placement, int) { Log("show banner", placement); }
void DummySDKClient::HideBanner() { Log("hide banner"); }

}  // namespace game::SDK::Common
