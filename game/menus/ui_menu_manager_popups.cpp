// The main menu's popups: shop, ranking, no internet, seven-day login, the gift panel
// and the like-page reward.
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/orvane_constant.h"
#include "game/core/character_ids.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/compact_view.h"
#include "game/menus/menu_popup.h"
#include "game/menus/menu_reward_panels.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

constexpr float kClosePause = 0.3f;  // ranking and rating close a little slower
constexpr int kLoginDays = 7;

void SetState(CurrentPopup state) { BackKeyManager::Instance()->ChangeCurrentPopup(state); }

void Toast(const char* key) {
  if (Manager* manager = Manager::Existing()) manager->ShowMessage(ResourceManager::GetString(key));
}

// The data popup on a popup's root, when the prefab declares one.
MenuPopup* PopupOn(const rd::Handle<rd::GameObject>& root) {
  rd::GameObject* o = root.live();
  return o ? o->GetComponent<MenuPopup>() : nullptr;
}

}  // namespace

void UIMenuManager::Show(const rd::Handle<rd::GameObject>& o, bool shown) {
  if (rd::GameObject* object = o.live()) object->SetActive(shown);
}

void UIMenuManager::OpenPanel(rd::GameObject* root, rd::GameObject* content, float time) {
  AnimationPopup::Instance()->OpenPopup(root, content, TypePopup::Scale, time);
}

void UIMenuManager::ClosePanel(rd::GameObject* root, rd::GameObject* content, float rootDelay) {
  AnimationPopup::Instance()->ClosePopup(root, content, TypePopup::Scale, rootDelay);
}

void UIMenuManager::ButtonComingSoon() {
  Click(false);
  Toast("toast_coming_soon");
}

// --- shop (its screen nests into the menu later; until then the button says so)

void UIMenuManager::ButtonShowShop() {
  if (!popupShop.live()) return ButtonComingSoon();
  Click(false);
  OpenPanel(popupShop.live(), contentPopupShop.live(), AnimationPopup::kTime);
  SetState(CurrentPopup::MenuShop);
  if (ShopPanel* shop = popupShop.live()->GetComponent<ShopPanel>()) shop->RefreshOffer();
  Log("click", "shop");
}

void UIMenuManager::ButtonCloseShop() {
  ClosePanel(popupShop.live(), contentPopupShop.live(), AnimationPopup::kTime);
  SetState(CurrentPopup::Menu);
  Log("close", "shop");
}

// --- ranking (its boards come with the online screens)

void UIMenuManager::ShowPopupRanking() {
  if (!popupRanking.live()) return ButtonComingSoon();
  if (!rd::Services::Of(world()).system().InternetReachable()) return ShowPopupNoInternet();
  OpenPanel(popupRanking.live(), contentPopupRanking.live(), AnimationPopup::kTime);
  SetState(CurrentPopup::MenuRanking);
}

void UIMenuManager::ClosePopupRanking() {
  ClosePanel(popupRanking.live(), contentPopupRanking.live(), kClosePause);
  SetState(CurrentPopup::Menu);
}

// --- no internet

// A plain data popup: the back key closes it too.
void UIMenuManager::ShowPopupNoInternet() {
  if (MenuPopup* popup = PopupOn(popupNoInternet)) popup->Open();
}

void UIMenuManager::ClosePopupNoInternet() {
  if (MenuPopup* popup = PopupOn(popupNoInternet)) popup->Close();
}

// --- seven-day login (the reward screen fills uiLogin7Day; without it the button says so)

void UIMenuManager::OpenLogin7Day() {
  if (!LoginCalendar()) return ButtonComingSoon();
  Click(false);
  OpenPanel(uiLogin7Day.live(), contentUILogin7Day.live(), AnimationPopup::kTime);
  SetState(CurrentPopup::MenuPopup7Day);  // so the back key closes it, as it does when it opens by itself
}

LoginCalendarPanel* UIMenuManager::LoginCalendar() const {
  rd::GameObject* popup = uiLogin7Day.live();
  return popup ? popup->GetComponent<LoginCalendarPanel>() : nullptr;
}

void UIMenuManager::ClosePopupLogin7Day() {
  ClosePanel(uiLogin7Day.live(), contentUILogin7Day.live(), AnimationPopup::kTime);
  SetState(CurrentPopup::Menu);
}

// The rating prompt of this menu start goes first: two popups at once would leave the back key
// with only the upper one's state. The reward waits on the seven-day button and the next start.
void UIMenuManager::CheckLogin7Day() {
  LoginCalendarPanel* calendar = LoginCalendar();
  if (!calendar) return;
  if (calendar->LoginDayCount() > kLoginDays) return Show(button7Day, false);
  if (calendar->LoginClaimedToday()) return;
  if (rate.IsShown()) return;
  OpenPanel(uiLogin7Day.live(), contentUILogin7Day.live(), 0.15f);
  SetState(CurrentPopup::MenuPopup7Day);
}

// --- gift panel

void UIMenuManager::ClosePanelFistGift() {
  Show(panelFirstGift, false);
  Database* profile = Manager::database.get();
  if (!profile || profile->isFirstTut) {
    SetState(CurrentPopup::Menu);
    return;
  }
  profile->isFirstTut = true;
  Save();
}

// The shop asks for the gift panel while it is open: the panel moves onto the reward screens'
// canvas (last, so above them), which draws above the menu's.
void UIMenuManager::ShowGiftPanel(const std::string& sprite, rd::Vec2 scale, const char* textKey) {
  rd::GameObject* gift = panelFirstGift.live();
  rd::GameObject* shop = popupShop.live();
  if (gift && shop && shop->parent() && gift->parent() != shop->parent()) gift->SetParent(shop->parent(), false);
  Show(panelFirstGift, true);
  if (rd::Image* icon = iconRewardLoginPopup.live()) {
    icon->sprite = sprite;
    if (auto* rect = icon->gameObject().GetComponent<rd::RectTransform>()) {
      rect->sizeDelta = {giftIconSide, giftIconSide};
      rect->anchoredPosition = giftIconPosition;
    }
    icon->gameObject().transform.SetLocalScale(scale);
  }
  if (rd::Label* text = textRewardLoginPopup.live()) text->text = ResourceManager::GetString(textKey);
}

void UIMenuManager::ShowPopupRewardDay3() { ShowGiftPanel(iconRewardDay3, {-1, 1}, "menu_first_gift_text"); }

void UIMenuManager::ShowPopupRewardDay7() { ShowGiftPanel(iconRewardDay7, {-1, 1}, "menu_first_gift_text"); }

// The weapon as its collection tile shows it: the avatar atlas names weapons by number only.
void UIMenuManager::ShowPopupGetFreeWeapon(int index) {
  Manager* manager = Manager::Existing();
  ShowGiftPanel(manager ? manager->GetAvatarWeapon(index).value_or("") : "", {1, 1}, "rate_gift_text");
  UICharacterManager* collection = UICharacterManager::Existing();
  if (rd::Image* icon = iconRewardLoginPopup.live(); icon && collection)
    collection->ShowWeaponPicture(index, *icon, giftIconSide, giftIconPosition);
}

namespace {

void UnlockAndSave(const char* id) {
  Database* profile = Manager::database.get();
  if (!profile) return;
  if (CharacterDB* c = profile->characters.Find(id)) c->isUnlock = true;
  if (Manager* manager = Manager::Existing()) manager->SaveData();
}

}  // namespace

void UIMenuManager::RewardDay3() { UnlockAndSave(character_id::kMurk); }

void UIMenuManager::RewardDay7() { UnlockAndSave(character_id::kCopperclad); }

// --- like page

void UIMenuManager::ButtonClickLinkFB() {
  Database* profile = Manager::database.get();
  if (!profile || profile->isLikePageFB) return;
  profile->isLikePageFB = true;
  bool inApp = !socialAppPackage.empty() && Orvane::Constant::CheckInstallPackage(socialAppPackage);
  rd::Services::Of(world()).system().OpenLink(inApp ? likePageInApp : likePageWeb);
  Show(buttonLikeFB, false);
  SetGemNoText(kLikePageGems);
  CallStartEffectGem(kAnchorLikePageGem, kLikePageGems);
}

void UIMenuManager::CheckButtonLinkFB() {
  Database* profile = Manager::database.get();
  LoginCalendarPanel* calendar = LoginCalendar();
  bool rewardWaiting = calendar && !calendar->LoginClaimedToday();
  bool showDays = (profile && profile->isLikePageFB) || rewardWaiting;
  Show(button7Day, showDays);
  Show(buttonLikeFB, !showDays);
}

}  // namespace game
