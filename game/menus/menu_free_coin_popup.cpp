/*
 * Runs the free-coin popup on behalf of the menu, which supplies the panel animation, the coin
 * counter and the analytics. Opening makes the popup the current back-key state, and closing gives
 * that state back to the menu. In between, a tap asks for a rewarded video, whose callback pays
 * out and closes the popup.
 */
#include "game/menus/menu_free_coin_popup.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_manager.h"
#include "game/core/constant.h"
#include "game/core/manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void MenuFreeCoinPopup::Fields(MenuFreeCoinPopup& p, rd::FieldReader& f) {
  f.Ref("popupFreeCoin", &p.popupFreeCoin).Ref("contentPopupFreeCoin", &p.contentPopupFreeCoin);
}

// The collection screen draws on a canvas above the menu's and asks for free coins too: the
// popup moves to that canvas (last, so above everything on it) before it shows.
void MenuFreeCoinPopup::OpenPopupFreeCoin() {
  rd::GameObject* popup = popupFreeCoin.live();
  if (!popup) return;
  if (UICharacterManager* collection = owner_.world().FindObjectOfType<UICharacterManager>())
    if (collection->gameObject().GetComponent<rd::Canvas>()) popup->SetParent(&collection->gameObject(), false);
  owner_.OpenPanel(popup, contentPopupFreeCoin.live(), AnimationPopup::kTime);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::MenuFreeCoin);
}

void MenuFreeCoinPopup::ClickButtonFreeCoin() {
  owner_.Log("click", "free_coin_menu");
  AdsManager* ads = AdsManager::Existing();
  if (!ads) {
    if (Manager* manager = Manager::Existing()) manager->ShowMessage(ResourceManager::GetString("toast_video_not_ready"));
    return;
  }
  ads->ShowRewarded(
      [this] {
        // The counter and the coin effect get the amount separately, so both calls must use the
        // same constant.
        owner_.SetCoinNoText(kFreeCoinReward);
        ClosePopupFreeCoin();
        owner_.CallStartEffectCoin(UIMenuManager::kAnchorFreeCoin, kFreeCoinReward);
      },
      Constant::RA_FREE_COIN_MENU, owner_);
}

void MenuFreeCoinPopup::ClosePopupFreeCoin() {
  owner_.ClosePanel(popupFreeCoin.live(), contentPopupFreeCoin.live(), AnimationPopup::kTime);
  BackKeyManager* keys = BackKeyManager::Instance();
  // The state is reset only while it is still this popup's; if another popup has taken it over,
  // writing Menu here would make the back key act on the wrong screen.
  if (keys->currentPopup() == CurrentPopup::MenuFreeCoin) keys->ChangeCurrentPopup(CurrentPopup::Menu);
}

}  // namespace game
