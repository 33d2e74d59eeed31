#include "game/rewards/login/ui_login_7day.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/core/constant.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_menu_manager.h"
#include "game/rewards/login/login_day_check.h"
#include "game/rewards/login/login_day_rewards.h"
#include "game/rewards/unlock_item.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {


void ShowAt(const std::vector<rd::Handle<rd::GameObject>>& list, int day, bool shown) {
  if (day >= 1 && day <= static_cast<int>(list.size())) ShowObject(list[static_cast<size_t>(day - 1)], shown);
}

// A day slot's highlight is its first child.
void ShowHighlight(const std::vector<rd::Handle<rd::GameObject>>& slots, int day, bool shown) {
  if (day < 1 || day > static_cast<int>(slots.size())) return;
  rd::GameObject* slot = slots[static_cast<size_t>(day - 1)].live();
  if (slot && !slot->children().empty()) slot->children().front()->SetActive(shown);
}

}  // namespace

void UILogin7Day::Fields(UILogin7Day& l, rd::FieldReader& f) {
  f.Ref("content", &l.content)
      .RefList("listUIReward", &l.daySlots)
      .RefList("Claimed", &l.claimedMarks)
      .Ref("btnActiveClaimX2", &l.buttonClaimVideo)
      .Ref("buttonClaim", &l.buttonClaim)
      .Ref("buttonClose", &l.buttonClose)
      .Ref("textRewardX3", &l.textVideoAmount)
      .Ref("textNumberRewardX3", &l.textVideoCaption)
      .Ref("textComeBack", &l.textComeBack)
      .RefList("textDays", &l.textDays);
}

void UILogin7Day::Awake() {
  for (size_t i = 0; i < textDays.size(); ++i)
    SetLabel(textDays[i], ResourceManager::GetString("login_day", {static_cast<int>(i) + 1}));
  OnButtonClick(buttonClaim, this, [this] { CloseLogin(); });
  OnButtonClick(buttonClose, this, [this] { CloseLogin(); });
  OnButtonClick(buttonClaimVideo, this, [this] { ButtonClaimX2Ads(); });
}

// Past the seventh day every slot shows its mark and nothing is offered.
int UILogin7Day::LoginDayCount() { return game::LoginDayCount(rd::Services::Of(world()).prefs()); }

// Past the seventh day nothing is left to claim: the menu treats it as claimed, so the seven-day
// button does not come back for a popup that offers nothing.
bool UILogin7Day::LoginClaimedToday() {
  rd::Services& services = rd::Services::Of(world());
  bool claimed = CheckClaimedLogin(services.prefs(), services.clock());
  return claimed || game::LoginDayCount(services.prefs()) > kLoginDays;
}

void UILogin7Day::SetUIStart() {
  rd::Services& services = rd::Services::Of(world());
  bool claimedToday = CheckClaimedLogin(services.prefs(), services.clock());  // may begin a new day
  countLogin = std::max(1, game::LoginDayCount(services.prefs()));
  for (int day = 1; day <= kLoginDays; ++day) {
    ShowAt(claimedMarks, day, day < countLogin || (day == countLogin && claimedToday));
    ShowHighlight(daySlots, day, false);
  }
  const LoginDayReward* reward = LoginRewardOfDay(countLogin);
  isReady = !claimedToday && reward;
  bool video = isReady && reward->videoMultiplier > 1;
  ShowClaimButtons(isReady, video);
  SetLabel(textComeBack, ResourceManager::GetString(countLogin > kLoginDays ? "login_all_claimed" : "login_come_back"));
  if (!isReady) return;
  ShowHighlight(daySlots, countLogin, true);
  if (!video) return;
  SetLabel(textVideoAmount, PointGrouped(reward->amount * reward->videoMultiplier));
  SetLabel(textVideoCaption, ResourceManager::GetString(reward->videoMultiplier == 2 ? "login_x2_caption" : "login_x3"));
}

void UILogin7Day::ShowClaimButtons(bool ready, bool video) {
  ShowObject(buttonClaim, ready);
  ShowObject(buttonClaimVideo, video);
  if (rd::Label* label = textComeBack.live()) label->gameObject().SetActive(!ready);
}

void UILogin7Day::ButtonClaim(int multiplier) {
  if (!isReady) return;
  const LoginDayReward* reward = LoginRewardOfDay(countLogin);
  UIMenuManager* menu = UIMenuManager::Existing();
  if (reward && menu) {
    int amount = reward->amount * multiplier;
    switch (reward->kind) {
      case LoginRewardKind::Coins:
        menu->SetCoinNoText(amount);
        menu->CallStartEffectCoin(reward->anchor, amount);
        break;
      case LoginRewardKind::Gems:
        menu->SetGemNoText(amount);
        menu->CallStartEffectGem(reward->anchor, amount);
        break;
      case LoginRewardKind::Character:
        UnlockWithTileAndSave(CharacterItem(reward->character));
        (countLogin == 3 ? isRewardDay3 : isRewardDay7) = true;
        break;
    }
  }
  isReady = false;
  ShowClaimButtons(false, false);
  ShowAt(claimedMarks, countLogin, true);
  ShowHighlight(daySlots, countLogin, false);
  rd::Services& services = rd::Services::Of(world());
  MarkLoginClaimed(services.prefs(), services.clock());
}

// A video not watched to its end claims nothing and leaves the popup open.
void UILogin7Day::ButtonClaimX2Ads() {
  AdsManager* ads = AdsManager::Existing();
  if (!isReady || !ads) return;
  ads->ShowRewarded(
      [this] {
        const LoginDayReward* reward = LoginRewardOfDay(countLogin);
        ButtonClaim(reward ? reward->videoMultiplier : 1);
        Leave();
      },
      Constant::RA_OPEN_X3_REWARDLOGIN, *this);
}

// The reward is claimed as the popup starts to leave, so it is stored even if the game stops
// during the animation; the gift panel of a character day follows once the popup is gone.
void UILogin7Day::CloseLogin() {
  if (isReady) ButtonClaim(1);
  Leave();
}

void UILogin7Day::Leave() {
  AnimationPopup::Instance()->ClosePopup(&gameObject(), content.live(), TypePopup::Scale, kCloseTime);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::Menu);
  bool day3 = std::exchange(isRewardDay3, false), day7 = std::exchange(isRewardDay7, false);
  Invoke(kCloseTime, [day3, day7] {  // timers run on while the popup is hidden
    UIMenuManager* m = UIMenuManager::Existing();
    if (!m) return;
    if (day3) m->ShowPopupRewardDay3();
    if (day7) m->ShowPopupRewardDay7();
    m->CheckButtonLinkFB();
  });
}

}  // namespace game
