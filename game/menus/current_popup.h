#pragma once
// Which popup or screen state the back key acts on. Menu and Ingame are the two resting states;
// every other value names a popup shown over one of them. Each state's resting state and back-key
// rule are listed by name in backkey_manager.cpp, so the values' order means nothing; a popup
// declared only in data (MenuPopup) with a label of its own stands on the stack as DataPopup.
#include <optional>
#include <string_view>

namespace game {

enum class CurrentPopup {
  Menu = 0,
  MenuInfo = 1,
  MenuSetting = 2,
  MenuShop = 3,
  MenuStoryMode = 4,
  MenuSurvivalMode = 5,
  MenuSlotMachine = 6,
  MenuStartReward = 7,
  Menu2PlayerMode = 8,
  MenuPopup7Day = 9,
  MenuRanking = 10,
  Ingame = 11,
  IngamePause = 12,
  IngameWinLose = 13,
  SurvivalRevival = 14,
  IngameRating = 15,
  IngameRateGift = 16,
  MenuFreeCoin = 17,  // the free-coin popup, from the menu or the collection
  MenuQuit = 18,      // the quit question the back key asks on the bare menu
  DataPopup = 19,     // a popup of the data's own: the back key asks the popup itself
};

constexpr bool IsRestingState(CurrentPopup p) { return p == CurrentPopup::Menu || p == CurrentPopup::Ingame; }
// The resting state a popup is shown over: the menu's popups over Menu, the fight's over Ingame.
CurrentPopup RestingStateOf(CurrentPopup p);
// The state of a label ("MenuSetting"); nothing for a label of the data's own.
std::optional<CurrentPopup> StateNamed(std::string_view label);

}  // namespace game
