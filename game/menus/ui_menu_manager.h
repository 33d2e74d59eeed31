#pragma once
// The main menu's controller: the coin and gem counters with their fly-in effects, the menu's
// popups (settings, free coins, rating, no internet, first gift, seven-day login, ranking, shop),
// the mode buttons that start a match, the first-run gift and the social panel. Other screens of
// the menu scene reach it through Singleton and use its currency and effect operations: they add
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
  static constexpr int kFreeCoinReward = 2000;
  static constexpr int kLikePageGems = 100;
  static constexpr int kSocialLoginGems = 50;
  static constexpr float kEffectInterval = 0.05f;  // between two icons taking off
  static constexpr float kEffectSpread = 1.5f;     // world units around the origin
  static constexpr float kRateThanksDelay = 2.f, kRateCloseDelay = 1.f;

  // --- scene references, set by the designer
  rd::Handle<rd::Label> textCoin, textGem, textHighScoreSurvival;
  rd::Handle<rd::Image> buttonMusic;
  std::string musicOn = "icon_music_on", musicOff = "icon_music_off";
  rd::Handle<rd::GameObject> button1HandSelected, button2HandSelected;
  rd::Handle<rd::GameObject> layoutCompactSelected;  // the settings' mark of the compact layout
  rd::Handle<rd::GameObject> popupShop, contentPopupShop, popupSetting, contentPopupSetting;
  rd::Handle<rd::GameObject> popupFreeCoin, contentPopupFreeCoin, popupRanking, contentPopupRanking;
  rd::Handle<rd::GameObject> popupRate, contentPopRate, popupNoInternet, contentPopupInternet;
  rd::Handle<rd::GameObject> popupQuit, contentPopupQuit;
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
  std::vector<rd::Handle<rd::Image>> _Star;
  std::string starOn = "icon_star_on", starOff = "icon_star_off";
  rd::Handle<rd::GameObject> Rate, Rate_success;
  rd::Handle<rd::GameObject> buttonLoginFB, panelProfileFB;
  rd::Handle<rd::Image> avatarFB, flagFB;
  rd::Handle<rd::Label> nameFB;
  std::vector<rd::Handle<EffectCoin>> listEffectCoin, listEffectGem;
  rd::Handle<rd::GameObject> posEndCoin, posEndGem;
  std::vector<rd::Handle<rd::GameObject>> posStartEffectCoin, posStartEffectGem;
  // Every mode button, switched off together while a match is being started.
  std::vector<rd::Handle<rd::GameObject>> modeButtons;

  // --- state
  bool oneClickButtonOnlineMode = false;  // the transition lock of every mode button
  bool closeRate = false;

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
  void ButtonShowSetting();
  void ButtonCloseSetting();
  void ButtonMusicOn();
  void ButtonMusicOff();
  void ButtonMusic();
  void ChangeTypeControl1Hand();
  void ChangeTypeControl2Hand();
  // Switches between the classic mode row and the compact two-fighter layout (stored).
  void ButtonSwitchLayout();
  void OpenPopupFreeCoin();
  void ClickButtonFreeCoin();
  void ClosePopupFreeCoin();
  void ShowPopupRanking();
  void ClosePopupRanking();
  void ShowPopRateUs();
  void Rate_Star(int index);
  void ClosePopRate();
  void ShowPopupNoInternet();
  void ClosePopupNoInternet();
  void ShowPopupQuit();
  void ClosePopupQuit();
  void ButtonQuitGame();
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

  // --- social panel
  void InitFacebook();
  void OnFbClick();
  // The social login's logged-in notice, while the menu is up. The gems are paid for the login
  // that first stored "auto_login" = 1 only (firstLogin), not for every later profile notice.
  void OnSocialLoggedIn(bool firstLogin);

 private:
  void FirstRunGift();
  void CountRateEntries();
  void ShowTotals();
  void FindRewardPopups();
  void RefreshMusicButton();
  void RefreshControlMarkers();
  void RefreshLayoutMarker();
  void BookFightTime();
  void ConnectBackKey();
  void Save();
  void Log(const std::string& action, const std::string& value);
  void Click(bool back);
  void OpenPanel(rd::GameObject* root, rd::GameObject* content, float time);
  void ClosePanel(rd::GameObject* root, rd::GameObject* content, float rootDelay);
  void ShowGiftPanel(const std::string& sprite, rd::Vec2 scale, const char* textKey);
  void StartCounting(rd::Label* label, int to, int from);
  bool LockModes();
  void UnlockModes();
  rd::Sequence FlyIn(std::vector<rd::Handle<EffectCoin>> icons, rd::Vec2 origin, rd::Vec2 end);
  rd::Sequence RateThanks();
  void StartFlyIn(const std::vector<rd::Handle<EffectCoin>>& icons, const std::vector<rd::Handle<rd::GameObject>>& anchors,
                  int numberPos, rd::GameObject* end);

  rd::TaskId rateThanks_ = 0;
};

}  // namespace game
