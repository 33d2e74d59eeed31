#pragma once
// The revival offer, one screen of the fight's interface, after a deciding loss (story) or a
// death (survival): a count-down ring that runs out while the offer stays open, a video that
// revives, and the refusal that ends the match. Its scene objects are designer fields of the
// interface's component, under the names the prefab gives them.
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

class UIGamePlayManager;

class RevivalOffer {
 public:
  // owner: the interface, whose clock runs the count-down and whose end cancels it.
  explicit RevivalOffer(UIGamePlayManager& owner) : owner_(owner) {}
  RevivalOffer(const RevivalOffer&) = delete;
  RevivalOffer& operator=(const RevivalOffer&) = delete;

  static void Fields(RevivalOffer& r, rd::FieldReader& f);

  rd::Handle<rd::GameObject> popupRevival, textNoThankRevival, textNoticeRevivalSurvival,
      textNoticeRevivalStory, buttonWatchAdsSurvival;
  rd::Handle<rd::Image> imgBGRevival;
  rd::Handle<rd::Label> textCountDownRevival;
  float timeCountDownRevival = 5;

  // Connects the video button and the refusal.
  void WireButtons();
  // Opens the offer and starts its count-down; score -1: a story match (the survival score is
  // left alone).
  void Show(int score);
  void ButtonWatchAdsSurvival();
  void ButtonNoThank();

 private:
  rd::Sequence CountDown(int score);
  void End();

  UIGamePlayManager& owner_;
  bool open_ = false;
};

}  // namespace game
