#pragma once
// Which popup or screen state the back key acts on. Menu and Ingame are the two resting states;
// every other value names a popup shown over one of them.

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
};

constexpr bool IsRestingState(CurrentPopup p) { return p == CurrentPopup::Menu || p == CurrentPopup::Ingame; }
// The resting state a popup is shown over: the menu's popups over Menu, the fight's over Ingame.
constexpr CurrentPopup RestingStateOf(CurrentPopup p) {
  if (p == CurrentPopup::MenuFreeCoin || p == CurrentPopup::MenuQuit) return CurrentPopup::Menu;
  return static_cast<int>(p) < static_cast<int>(CurrentPopup::Ingame) ? CurrentPopup::Menu : CurrentPopup::Ingame;
}

}  // namespace game
