#include "game/menus/backkey_manager.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/menus/loading_anim.h"
#include "game/menus/menu_popup.h"

namespace game {

namespace {

using P = CurrentPopup;
using A = BackAction;

// Each state by name: the resting state it is shown over and what the back key does in it.
struct StateRow {
  P state;
  std::string_view label;
  P resting;
  BackKeyRule rule;
};

const StateRow kStates[] = {
    {P::Menu, "Menu", P::Menu, {A::ShowQuit, P::MenuQuit}},  // a phone's back key on the bare menu asks to quit
    {P::MenuInfo, "MenuInfo", P::Menu, {A::None, std::nullopt}},
    {P::MenuSetting, "MenuSetting", P::Menu, {A::CloseSetting, P::Menu}},
    {P::MenuShop, "MenuShop", P::Menu, {A::CloseShop, P::Menu}},
    {P::MenuStoryMode, "MenuStoryMode", P::Menu, {A::CloseStoryMode, P::Menu}},  // the story map goes back to the menu
    {P::MenuSurvivalMode, "MenuSurvivalMode", P::Menu, {A::CloseSurvivalMode, P::Menu}},
    {P::MenuSlotMachine, "MenuSlotMachine", P::Menu, {A::None, std::nullopt}},
    {P::MenuStartReward, "MenuStartReward", P::Menu, {A::ClosePanelFistGift, P::Menu}},
    {P::Menu2PlayerMode, "Menu2PlayerMode", P::Menu, {A::Close2Player, P::Menu}},
    {P::MenuPopup7Day, "MenuPopup7Day", P::Menu, {A::ClosePopupLogin7Day, P::Menu}},
    {P::MenuRanking, "MenuRanking", P::Menu, {A::None, std::nullopt}},
    {P::MenuFreeCoin, "MenuFreeCoin", P::Menu, {A::CloseFreeCoin, P::Menu}},
    {P::MenuQuit, "MenuQuit", P::Menu, {A::CloseQuit, P::Menu}},
    {P::Ingame, "Ingame", P::Ingame, {A::Pause, P::IngamePause}},
    {P::IngamePause, "IngamePause", P::Ingame, {A::Resume, P::Ingame}},
    {P::IngameWinLose, "IngameWinLose", P::Ingame, {A::Home, P::Menu, true}},
    {P::SurvivalRevival, "SurvivalRevival", P::Ingame, {A::NoThank, P::IngameWinLose}},
    {P::IngameRating, "IngameRating", P::Ingame, {A::None, std::nullopt}},
    {P::IngameRateGift, "IngameRateGift", P::Ingame, {A::None, std::nullopt}},
};

const StateRow* RowOf(P state) {
  for (const StateRow& row : kStates)
    if (row.state == state) return &row;
  return nullptr;
}

}  // namespace

BackKeyRule BackKeyRuleFor(CurrentPopup state) {
  const StateRow* row = RowOf(state);
  return row ? row->rule : BackKeyRule{};
}

CurrentPopup RestingStateOf(CurrentPopup p) {
  const StateRow* row = RowOf(p);
  return row ? row->resting : CurrentPopup::Menu;
}

std::optional<CurrentPopup> StateNamed(std::string_view label) {
  for (const StateRow& row : kStates)
    if (row.label == label) return row.state;
  return std::nullopt;
}

std::string BackKeyManager::currentLabel() const {
  if (MenuPopup* popup = stack_.back().popup.get()) return popup->state.empty() ? popup->gameObject().name : popup->state;
  const StateRow* row = RowOf(stack_.back().state);
  return row ? std::string(row->label) : std::string();
}

std::vector<CurrentPopup> BackKeyManager::popupStack() const {
  std::vector<CurrentPopup> states;
  for (const Entry& e : stack_) states.push_back(e.state);
  return states;
}

void BackKeyManager::StartScene(CurrentPopup resting) {
  if (sceneMark_.live()) return;
  // The end-of-game buttons load a scene; their guard must not outlive it, or the back key
  // would stay dead on every later end-of-game popup after a replay.
  isClickButtonEndGame = false;
  stack_ = {{resting, {}}};
  sceneMark_.Reset(world().CreateObject("BackkeyManager scene"));
}

// A data popup whose scene went away took its place on the stack with it.
void BackKeyManager::DropClosedPopups() {
  auto gone = [](const Entry& e) { return e.state == CurrentPopup::DataPopup && !e.popup.live(); };
  stack_.erase(std::remove_if(stack_.begin() + 1, stack_.end(), gone), stack_.end());
}

void BackKeyManager::ChangeCurrentPopup(CurrentPopup popup) {
  StartScene(RestingStateOf(popup));
  DropClosedPopups();
  if (!IsRestingState(popup)) {
    Push({popup, {}}, RestingStateOf(popup));
  } else if (popup != stack_.front().state) {
    stack_ = {{popup, {}}};
  } else if (stack_.size() > 1) {
    stack_.pop_back();  // the top popup closed
  }
}

void BackKeyManager::OpenPopup(MenuPopup& popup) {
  StartScene(popup.resting);
  DropClosedPopups();
  std::string label = popup.state.empty() ? popup.gameObject().name : popup.state;
  Push({StateNamed(label).value_or(CurrentPopup::DataPopup), &popup}, popup.resting);
}

void BackKeyManager::ClosePopup(const MenuPopup& popup) {
  auto it = std::find_if(stack_.begin() + 1, stack_.end(), [&](const Entry& e) { return e.popup.get() == &popup; });
  if (it != stack_.end()) stack_.erase(it);
}

bool BackKeyManager::IsOnStack(const MenuPopup& popup) const {
  return std::any_of(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.popup.get() == &popup; });
}

void BackKeyManager::Push(Entry entry, CurrentPopup resting) {
  if (resting != stack_.front().state) stack_ = {{resting, {}}};
  auto same = [&](const Entry& e) { return e.state == entry.state && e.popup.get() == entry.popup.get(); };
  auto it = std::find_if(stack_.begin(), stack_.end(), same);
  if (it != stack_.end()) {
    stack_.erase(it + 1, stack_.end());  // back to a popup still open beneath
    return;
  }
  if (stack_.size() == kMaxDepth) stack_.erase(stack_.begin() + 1);  // forget the oldest popup
  stack_.push_back(std::move(entry));
}

void BackKeyManager::SetBackAction(BackAction action, std::function<void()> handler, rd::Object* owner) {
  handlers_[action] = Handler{std::move(handler), rd::Handle<rd::Object>(owner), owner != nullptr};
}

void BackKeyManager::ClearBackAction(BackAction action) { handlers_.erase(action); }

void BackKeyManager::Call(BackAction action) {
  auto it = handlers_.find(action);
  if (it == handlers_.end()) return;
  if (it->second.owned && !it->second.owner.live()) {
    handlers_.erase(it);
    return;
  }
  auto fn = it->second.fn;  // the handler may replace itself while it runs
  if (fn) fn();
}

void BackKeyManager::Settle(CurrentPopup after) {
  if (after == stack_.back().state) return;
  if (!IsRestingState(after)) Push({after, {}}, RestingStateOf(after));
  else if (after != stack_.front().state) stack_ = {{after, {}}};
}

void BackKeyManager::PressBack() {
  if (LoadingAnim* loading = LoadingAnim::Existing()) {
    if (loading->IsOnlineShowing()) {
      loading->ButtonBackMenu();
      return;
    }
    if (loading->IsShowing()) return;
  }
  DropClosedPopups();
  // A data popup on top decides for itself.
  if (MenuPopup* popup = stack_.back().popup.live()) return popup->OnBack();
  BackKeyRule rule = BackKeyRuleFor(currentPopup());
  if (!rule.after || (rule.skipAfterEndGameClick && isClickButtonEndGame)) return;
  // The state written here overrides whatever the operation stored: the popup the key acted on
  // is gone, then the table's state applies.
  std::vector<Entry> before = stack_;
  Call(rule.action);
  stack_ = std::move(before);
  if (stack_.size() > 1) stack_.pop_back();
  Settle(*rule.after);
}

void BackKeyManager::Update() {
  rd::Input* input = rd::Input::Of(world());
  if (input && input->BackPressed()) PressBack();
}

}  // namespace game
