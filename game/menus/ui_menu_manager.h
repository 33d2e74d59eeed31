#pragma once
// The main menu's controller: the coin and gem counters with their fly-in effects, the mode
// buttons that start a match, and the menu's remaining popups (no internet, first gift, seven-day
// login, ranking, shop). The settings popup, the rating popup, the free-coin popup, the quit
// question and the social panel are screens of their own (menu_settings.h, menu_rate_popup.h,
// menu_free_coin_popup.h, menu_quit_popup.h, menu_social_panel.h) that it owns. Other screens of the menu scene
// reach it through Singleton and use its currency and effect operations: they add
// the amount with a NoText form first, then start the effect, so the label counts up while the
// icons fly.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/sequence.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/core/field_reader.h"
#include "game/menus/menu_free_coin_popup.h"
#include "game/menus/menu_quit_popup.h"
#include "game/menus/menu_rate_popup.h"
#include "game/menus/menu_settings.h"
#include "game/menus/menu_social_panel.h"

namespace game {

class EffectCoin;
class LoginCalendarPanel;

class UIMenuManager final : public rd::Singleton<UIMenuManager> {
 public:
  static void Fields(UIMenuManager& m, rd::FieldReader& f);  // its designer fields

  // Fly-in origins (indexes into posStartEffectCoin / posStartEffectGem).
  static constexpr int kAnchorFreeCoin = 3;
  static constexpr int kAnchorSocialGem = 7;
  static constexpr int kAnchorLikePageGem = 8;
  static constexpr int kLikePageGems = 100;
  static constexpr float kEffectInterval = 0.05f;  // between two icons taking off
  static constexpr float kEffectSpread = 1.5f;     // world units around the origin

  // --- scene references, set by the designer
  rd::Handle<rd::Label> textCoin, textGem, textHighScoreSurvival;
  rd::Handle<rd::GameObject> popupShop, contentPopupShop;
  rd::Handle<rd::GameObject> popupRanking, contentPopupRanking;
  rd::Handle<rd::GameObject> popupNoInternet, contentPopupInternet;
  rd::Handle<rd::GameObject> uiLogin7Day, contentUILogin7Day;
  rd::Handle<rd::GameObject> panelFirstGift;
  rd::Handle<rd::Image> iconRewardLoginPopup;
  rd::Handle<rd::Label> textRewardLoginPopup;  // what the gift is: a fighter or a weapon
  std::string iconRewardDay3, iconRewardDay7;
  // The gift icon's designed square and place; a weapon picture is framed from them.
  float giftIconSide = 180;
  rd::Vec2 giftIconPosition{0, 305};
  rd::Handle<rd::GameObject> button7Day, buttonLikeFB;
  // The game's social page: in the social network's app when it is installed, else in a browser.
  std::string socialAppPackage, likePageInApp, likePageWeb;
  std::vector<rd::Handle<EffectCoin>> listEffectCoin, listEffectGem;
  rd::Handle<rd::GameObject> posEndCoin, posEndGem;
  std::vector<rd::Handle<rd::GameObject>> posStartEffectCoin, posStartEffectGem;
  // Every mode button, switched off together while a match is being started.
  std::vector<rd::Handle<rd::GameObject>> modeButtons;

  // --- state
  bool oneClickButtonOnlineMode = false;  // the transition lock of every mode button

  // --- the screens of their own
  MenuSettings settings{*this};
  MenuRatePopup rate{*this};
  MenuFreeCoinPopup freeCoin{*this};
  MenuQuitPopup quit{*this};
  MenuSocialPanel social{*this};

  void Awake() override;
  void Start() override;
  // The social login's notices reach the menu while it is enabled.
  void OnEnable() override;
  void OnDisable() override;

  // --- currency (each saves the profile)
  void SetCoin(int amount);
  void SetCoinNoText(int amount);
  void SetGem(int amount);
  void SetGemNoText(int amount);
  // Counts textCoin up to the total (from the total less `point`, or from what it shows now),
  // while the coin icons fly from anchor numberPos to the counter.
  void CallStartEffectCoin(int numberPos, int point);
  void CallStartEffectCoin(int numberPos);
  void CallStartEffectGem(int numberPos, int gem);
  void CallStartEffectGem(int numberPos);
  // The landing pulse of a counter icon, with the coin sound.
  void ScaleIconCoin();
  void ScaleIconGem();

  // --- popups and buttons
  void ButtonShowShop();
  void ButtonCloseShop();
  void ShowPopupRanking();
  void ClosePopupRanking();
  void ShowPopupNoInternet();
  void ClosePopupNoInternet();
  void OpenLogin7Day();
  void ClosePopupLogin7Day();
  void ClosePanelFistGift();
  void ButtonClickLinkFB();
  void CheckButtonLinkFB();
  void CheckLogin7Day();
  // The seven-day popup's calendar; null without the popup or its behaviour.
  LoginCalendarPanel* LoginCalendar() const;
  // A screen that has not been built yet: the system's own "Coming Soon!" toast.
  void ButtonComingSoon();

  // --- gift panel displays
  void ShowPopupRewardDay3();
  void ShowPopupRewardDay7();
  void RewardDay3();
  void RewardDay7();
  void ShowPopupGetFreeWeapon(int index);

  // --- mode buttons
  void ButtonShowStoryMode();
  void ButtonQuickPlayMode();
  void ButtonMultiplayMode();
  // The compact layout's quick play: against the computer at once, no network needed.
  void ButtonOfflineQuickPlay();
  void ButtonSurvivalMode();
  void ButtonShowSurvivalMode();
  void ButtonCloseSurvivalMode();
  void ButtonShow2PlayerMode();
  void ButtonClose2PlayerMode();
  // The collection screen, and its two-player panel.
  void ButtonOpenCollection();
  void ButtonOpenTwoPlayer();
  // The survival panel of the collection, with the stored best score, and its close button.
  void ButtonOpenSurvival();
  void ButtonCloseSurvival();

  // --- what the menu's screens share: the click sound (the back click for closing), an
  // analytics line of the menu, and a popup's scaled opening and closing
  void Click(bool back);
  void Log(const std::string& action, const std::string& value);
  void OpenPanel(rd::GameObject* root, rd::GameObject* content, float time);
  void ClosePanel(rd::GameObject* root, rd::GameObject* content, float rootDelay);
  // Shows or hides a scene object that a trimmed scene may lack.
  static void Show(const rd::Handle<rd::GameObject>& o, bool shown);

 private:
  void FirstRunGift();
  void CountRateEntries();
  void ShowTotals();
  void FindRewardPopups();
  void BookFightTime();
  void ConnectBackKey();
  void Save();
  void ShowGiftPanel(const std::string& sprite, rd::Vec2 scale, const char* textKey);
  void StartCounting(rd::Label* label, int to, int from);
  bool LockModes();
  void UnlockModes();
  rd::Sequence FlyIn(std::vector<rd::Handle<EffectCoin>> icons, rd::Vec2 origin, rd::Vec2 end);
  void StartFlyIn(const std::vector<rd::Handle<EffectCoin>>& icons, const std::vector<rd::Handle<rd::GameObject>>& anchors,
                  int numberPos, rd::GameObject* end);
};

}  // namespace game
