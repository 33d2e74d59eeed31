#include "game/menus/backkey_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/menus/loading_anim.h"

namespace game {

namespace {

using P = CurrentPopup;
using A = BackAction;

constexpr size_t kStates = static_cast<size_t>(P::MenuQuit) + 1;

// By state, in the enum's order.
const std::array<BackkeyRule, kStates> kRules = {{
    {A::ShowQuit, P::MenuQuit},           // Menu: a phone's back key on the bare menu asks to quit
    {A::None, std::nullopt},              // MenuInfo
    {A::CloseSetting, P::Menu},           // MenuSetting
    {A::CloseShop, P::Menu},              // MenuShop
    {A::None, P::Menu},                   // MenuStoryMode: nothing to close, only the state
    {A::CloseSurvivalMode, P::Menu},      // MenuSurvivalMode
    {A::None, std::nullopt},              // MenuSlotMachine
    {A::ClosePanelFistGift, P::Menu},     // MenuStartReward
    {A::Close2Player, P::Menu},           // Menu2PlayerMode
    {A::ClosePopupLogin7Day, P::Menu},    // MenuPopup7Day
    {A::None, std::nullopt},              // MenuRanking
    {A::Pause, P::IngamePause},           // Ingame
    {A::Resume, P::Ingame},               // IngamePause
    {A::Home, P::Menu, true},             // IngameWinLose
    {A::NoThank, P::IngameWinLose},       // SurvivalRevival
    {A::None, std::nullopt},              // IngameRating
    {A::None, std::nullopt},              // IngameRateGift
    {A::CloseFreeCoin, P::Menu},          // MenuFreeCoin
    {A::CloseQuit, P::Menu},              // MenuQuit
}};

}  // namespace

BackkeyRule BackkeyRuleFor(CurrentPopup state) {
  auto i = static_cast<size_t>(state);
  return i < kStates ? kRules[i] : BackkeyRule{};
}

bool BackkeyManager::InNewScene() const { return !sceneMark_.live(); }

void BackkeyManager::ChangeCurrentPopup(CurrentPopup popup) {
  if (InNewScene()) {
    // The end-of-game buttons load a scene; their guard must not outlive it, or the back key
    // would stay dead on every later end-of-game popup after a replay.
    isClickButtonEndGame = false;
    stack_ = {RestingStateOf(popup)};
    sceneMark_.Reset(world().CreateObject("BackkeyManager scene"));
  }
  if (!IsRestingState(popup)) {
    Push(popup);
  } else if (popup != stack_.front()) {
    stack_ = {popup};
  } else if (stack_.size() > 1) {
    stack_.pop_back();  // the top popup closed
  }
}

void BackkeyManager::Push(CurrentPopup popup) {
  if (RestingStateOf(popup) != stack_.front()) stack_ = {RestingStateOf(popup)};
  auto it = std::find(stack_.begin(), stack_.end(), popup);
  if (it != stack_.end()) {
    stack_.erase(it + 1, stack_.end());  // back to a popup still open beneath
    return;
  }
  if (stack_.size() == kMaxDepth) stack_.erase(stack_.begin() + 1);  // forget the oldest popup
  stack_.push_back(popup);
}

void BackkeyManager::SetBackAction(BackAction action, std::function<void()> handler, rd::Object* owner) {
  handlers_[action] = Handler{std::move(handler), rd::Handle<rd::Object>(owner), owner != nullptr};
}

void BackkeyManager::ClearBackAction(BackAction action) { handlers_.erase(action); }

void BackkeyManager::Call(BackAction action) {
  auto it = handlers_.find(action);
  if (it == handlers_.end()) return;
  if (it->second.owned && !it->second.owner.live()) {
    handlers_.erase(it);
    return;
  }
  auto fn = it->second.fn;  // the handler may replace itself while it runs
  if (fn) fn();
}

void BackkeyManager::Settle(CurrentPopup after) {
  if (after == stack_.back()) return;
  if (!IsRestingState(after)) Push(after);
  else if (after != stack_.front()) stack_ = {after};
}

void BackkeyManager::PressBack() {
  if (LoadingAnim* loading = LoadingAnim::Existing()) {
    if (loading->IsOnlineShowing()) {
      loading->ButtonBackMenu();
      return;
    }
    if (loading->IsShowing()) return;
  }
  BackkeyRule rule = BackkeyRuleFor(currentPopup());
  if (!rule.after || (rule.skipAfterEndGameClick && isClickButtonEndGame)) return;
  // The state written here overrides whatever the operation stored: the popup the key acted on
  // is gone, then the table's state applies.
  std::vector<CurrentPopup> before = stack_;
  Call(rule.action);
  stack_ = std::move(before);
  if (stack_.size() > 1) stack_.pop_back();
  Settle(*rule.after);
}

void BackkeyManager::Update() {
  rd::Input* input = rd::Input::Of(world());
  if (input && input->BackPressed()) PressBack();
}

}  // namespace game
