#pragma once
// A story popup: a data popup whose back key does what its own close button does (the reward
// popup pays on closing, so the back key must pay too).
#include <functional>

#include "game/menus/menu_popup.h"

namespace game {

class StoryPopup final : public MenuPopup {
 public:
  std::function<void()> onBack;  // set by the screen; unset: the popup just closes

  void OnBack() override {
    if (onBack) onBack();
    else MenuPopup::OnBack();
  }
};

}  // namespace game
