#pragma once
// "AdTest": a bare screen for trying the ad front by hand or from a script (`--scene AdTest`).
// Its buttons show a rewarded video ("AdTestVideo") and an interstitial ("AdTestInterstitial");
// each reward paid is counted on screen, logged as a coin gain of "ad_test", and reveals the
// badge "AdTestPaid".
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class Label;
class GameObject;
class World;
}  // namespace rd

namespace game {

class AdTestPanel final : public rd::Behaviour {
 public:
  static constexpr const char* kScene = "AdTest";

  rd::Handle<rd::Label> status;
  rd::Handle<rd::GameObject> paidBadge;

  void Start() override;
  void Update() override;
  void WatchVideo();
  void ShowInterstitial();
  int paid() const { return paid_; }

 private:
  int paid_ = 0;
};

void RegisterAdTestScene(rd::World& world);

}  // namespace game
