// The main menu's designer fields: its counters, settings, popups, gift, rating and social panel.
#include "game/menus/ui_menu_manager.h"

#include "game/menus/effect_coin.h"

namespace game {

namespace {

void ReadCounters(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("textCoin", &m.textCoin)
      .Ref("textGem", &m.textGem)
      .Ref("textHightScoreSurvival", &m.textHighScoreSurvival)
      .RefList("listEffectCoin", &m.listEffectCoin)
      .RefList("listEffectGem", &m.listEffectGem)
      .Ref("posEndCoin", &m.posEndCoin)
      .Ref("posEndGem", &m.posEndGem)
      .RefList("posStartEffectCoin", &m.posStartEffectCoin)
      .RefList("posStartEffectGem", &m.posStartEffectGem);
}

void ReadSettings(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("buttonMusic", &m.buttonMusic)
      .String("musicOn", &m.musicOn)
      .String("musicOff", &m.musicOff)
      .Ref("button1HandSelected", &m.button1HandSelected)
      .Ref("button2HandSelected", &m.button2HandSelected)
      .Ref("layoutCompactSelected", &m.layoutCompactSelected);
}

void ReadPopups(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("popupShop", &m.popupShop)
      .Ref("contentPopupShop", &m.contentPopupShop)
      .Ref("popupSetting", &m.popupSetting)
      .Ref("contentPopupSetting", &m.contentPopupSetting)
      .Ref("popupFreeCoin", &m.popupFreeCoin)
      .Ref("contentPopupFreeCoin", &m.contentPopupFreeCoin)
      .Ref("popupRanking", &m.popupRanking)
      .Ref("contentPopupRanking", &m.contentPopupRanking)
      .Ref("popupRate", &m.popupRate)
      .Ref("contentPopRate", &m.contentPopRate)
      .Ref("popupNoInternet", &m.popupNoInternet)
      .Ref("contentPopupInternet", &m.contentPopupInternet)
      .Ref("popupQuit", &m.popupQuit)
      .Ref("contentPopupQuit", &m.contentPopupQuit)
      .Ref("uiLogin7Day", &m.uiLogin7Day)
      .Ref("contentUILogin7Day", &m.contentUILogin7Day);
}

void ReadGiftRateSocial(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("panelFirstGift", &m.panelFirstGift)
      .Ref("iconRewardLoginPopup", &m.iconRewardLoginPopup)
      .Ref("textRewardLoginPopup", &m.textRewardLoginPopup)
      .String("iconRewardDay3", &m.iconRewardDay3)
      .String("iconRewardDay7", &m.iconRewardDay7)
      .Ref("button7Day", &m.button7Day)
      .Ref("buttonLikeFB", &m.buttonLikeFB)
      .String("socialAppPackage", &m.socialAppPackage)
      .String("likePageInApp", &m.likePageInApp)
      .String("likePageWeb", &m.likePageWeb)
      .RefList("_Star", &m._Star)
      .String("starOn", &m.starOn)
      .String("starOff", &m.starOff)
      .Ref("Rate", &m.Rate)
      .Ref("Rate_success", &m.Rate_success)
      .Ref("buttonLoginFB", &m.buttonLoginFB)
      .Ref("panelProfileFB", &m.panelProfileFB)
      .Ref("avatarFB", &m.avatarFB)
      .Ref("flagFB", &m.flagFB)
      .Ref("nameFB", &m.nameFB);
}

}  // namespace

void UIMenuManager::Fields(UIMenuManager& m, rd::FieldReader& f) {
  ReadCounters(m, f);
  ReadSettings(m, f);
  ReadPopups(m, f);
  ReadGiftRateSocial(m, f);
}

}  // namespace game
