#pragma once
// Turns a press of the back key (Escape on a desktop) into the close, pause or resume the current
// popup or screen state calls for. Screens tell it their state as they open and close popups, and
// register the operations the back key triggers (closing the settings, pausing the fight, ...);
// an operation nobody registered is skipped, the state change still happens.
//
// The states form a small stack over a resting state (Menu or Ingame): a popup opened over another
// is pushed, and closing it goes back to the one beneath. Setting the resting state closes the top
// popup; setting the other resting state, or any state in a newly loaded scene, starts afresh.
// A popup declared in data (MenuPopup) stands on the stack itself: while it is on top, the back
// key asks it what to do, and it leaves the stack when it closes, wherever it stands.
// While a loading overlay shows, the back key belongs to it: the online one goes back to the menu,
// the plain one ignores the key.
#include <functional>
#include <string>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/singleton.h"
#include "game/menus/current_popup.h"

namespace game {

// The screen operations the back key can call.
enum class BackAction {
  None,
  CloseSetting,         // UIMenuManager.ButtonCloseSetting
  CloseShop,            // UIMenuManager.ButtonCloseShop
  CloseSurvivalMode,    // UICharacterManager.ButtonCloseSurvivalMode
  ClosePanelFistGift,   // UIMenuManager.ClosePanelFistGift
  Close2Player,         // UICharacterManager.ButtonClose2Player
  ClosePopupLogin7Day,  // UIMenuManager.ClosePopupLogin7Day
  Pause,                // UIGamePlayManager.ButtonPause
  Resume,               // UIGamePlayManager.ButtonResume
  Home,                 // UIGamePlayManager.ButtonHome
  NoThank,              // UIGamePlayManager.ButtonNoThank
  CloseFreeCoin,        // MenuFreeCoinPopup.ClosePopupFreeCoin
  ShowQuit,             // MenuQuitPopup.ShowPopupQuit
  CloseQuit,            // MenuQuitPopup.ClosePopupQuit
  CloseStoryMode,       // UIStoryManager.ButtonCloseStoryMode
};

// What the back key does in one state.
struct BackKeyRule {
  BackAction action = BackAction::None;
  std::optional<CurrentPopup> after;  // the state afterwards; none: unchanged
  bool skipAfterEndGameClick = false; // does nothing once an end-of-game button was pressed
};

BackKeyRule BackKeyRuleFor(CurrentPopup state);

class MenuPopup;

class BackKeyManager final : public rd::Singleton<BackKeyManager> {
 public:
  static constexpr size_t kMaxDepth = 8;  // resting state included

  // Set by the end-of-game popup's replay, continue and home buttons; cleared by the main menu,
  // and by the first state a newly loaded scene sets.
  bool isClickButtonEndGame = false;

  CurrentPopup currentPopup() const { return stack_.back().state; }
  // The label of the top of the stack: a state's name, or a data popup's own label.
  std::string currentLabel() const;
  std::vector<CurrentPopup> popupStack() const;

  void ChangeCurrentPopup(CurrentPopup popup);
  // A data popup opening and closing.
  void OpenPopup(MenuPopup& popup);
  void ClosePopup(const MenuPopup& popup);
  bool IsOnStack(const MenuPopup& popup) const;
  // The operation the back key calls for `action`, until `owner` (if given) goes away.
  void SetBackAction(BackAction action, std::function<void()> handler, rd::Object* owner = nullptr);
  void ClearBackAction(BackAction action);

  // What a press of the back key does.
  void PressBack();
  void Update() override;

 private:
  struct Handler {
    std::function<void()> fn;
    rd::Handle<rd::Object> owner;
    bool owned = false;
  };
  struct Entry {
    CurrentPopup state;
    rd::Handle<MenuPopup> popup;  // a data popup's; null for the others, and once it is gone
  };
  void Call(BackAction action);
  void Settle(CurrentPopup after);
  void Push(Entry entry, CurrentPopup resting);
  void StartScene(CurrentPopup resting);
  void DropClosedPopups();

  std::vector<Entry> stack_{{CurrentPopup::Menu, {}}};
  // An empty object of the scene the stack was built in: it goes with that scene, which is how
  // a reload of the very same scene is told from staying in it.
  rd::Handle<rd::GameObject> sceneMark_;
  std::map<BackAction, Handler> handlers_;
};

}  // namespace game
