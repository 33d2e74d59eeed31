#pragma once
// The rating prompts of the end screens, one screen of the in-game interface: the rate gift (a
// weapon for closing it, then the rating popup) and the five-star rating popup, whose full marks
// open the store page and whose thanks close it. Its scene objects are designer fields of the
// interface's component, under the names the prefab gives them.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class EndRatePrompts {
 public:
  // owner: the interface, whose clock times the thanks and whose end cancels them.
  explicit EndRatePrompts(rd::Behaviour& owner) : owner_(owner) {}
  EndRatePrompts(const EndRatePrompts&) = delete;
  EndRatePrompts& operator=(const EndRatePrompts&) = delete;

  static void Fields(EndRatePrompts& r, rd::FieldReader& f);

  rd::Handle<rd::GameObject> popRate, Rate, Rate_success, popRateGift;
  std::vector<rd::Handle<rd::Image>> _Star;
  std::string starOn = "star_on", starOff = "star_off";
  rd::Handle<rd::Button> buttonCloseRate, buttonCloseRateGift;
  bool closeRate = false;

  void ShowPopupRateGift();
  void ClosePopupRateGift();
  void ShowPopupRate();
  void Rate_Star(int index);
  void ClosePopRate();
  // Connects the popups' close buttons.
  void WireButtons();

 private:
  rd::TaskId After(float delay, std::function<void()> fn);
  void Cancel(rd::TaskId& id);

  rd::Behaviour& owner_;
  rd::TaskId rateSuccess_ = 0, rateClose_ = 0;
};

}  // namespace game
