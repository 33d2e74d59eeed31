// The main menu's designer fields: its counters, popups and gift; its screens of their own read theirs.
#include "game/menus/ui_menu_manager.h"

#include "game/menus/effect_coin.h"

namespace game {

namespace {

// Binds the menu's designer fields to its members. Fields passes one reader through the three
// helpers here and then through the screens the menu owns, so a single call covers them all. The
// quoted keys are separate from the C++ names: textHightScoreSurvival fills textHighScoreSurvival,
// so renaming a member does not call for a new key.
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

void ReadPopups(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("popupShop", &m.popupShop)
      .Ref("contentPopupShop", &m.contentPopupShop)
      .Ref("popupRanking", &m.popupRanking)
      .Ref("contentPopupRanking", &m.contentPopupRanking)
      .Ref("popupNoInternet", &m.popupNoInternet)
      .Ref("contentPopupInternet", &m.contentPopupInternet)
      .Ref("uiLogin7Day", &m.uiLogin7Day)
      .Ref("contentUILogin7Day", &m.contentUILogin7Day);
}

// giftIconSide and giftIconPosition are not read here, so this reader leaves them at their header
// defaults, 180 and (0, 305).
void ReadGift(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("panelFirstGift", &m.panelFirstGift)
      .Ref("iconRewardLoginPopup", &m.iconRewardLoginPopup)
      .Ref("textRewardLoginPopup", &m.textRewardLoginPopup)
      .String("iconRewardDay3", &m.iconRewardDay3)
      .String("iconRewardDay7", &m.iconRewardDay7)
      .Ref("button7Day", &m.button7Day)
      .Ref("buttonLikeFB", &m.buttonLikeFB)
      .String("socialAppPackage", &m.socialAppPackage)
      .String("likePageInApp", &m.likePageInApp)
      .String("likePageWeb", &m.likePageWeb);
}

}  // namespace

void UIMenuManager::Fields(UIMenuManager& m, rd::FieldReader& f) {
  ReadCounters(m, f);
  ReadPopups(m, f);
  ReadGift(m, f);
  // The screens are members of the menu, held by value, so they exist before any field is read and
  // need no null check.
  MenuSettings::Fields(m.settings, f);
  MenuRatePopup::Fields(m.rate, f);
  MenuFreeCoinPopup::Fields(m.freeCoin, f);
  MenuQuitPopup::Fields(m.quit, f);
  MenuSocialPanel::Fields(m.social, f);
}

}  // namespace game
