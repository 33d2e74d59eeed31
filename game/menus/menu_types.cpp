/*
 * Ties the type names used in prefabs to the menu's component classes and to the code that reads
 * their designer fields. RegisterMainMenuTypes gives the registry a reader for the types that need
 * one here; the reader of UIMenuManager is split into four helpers that fill the same object one
 * after another. The quoted strings are the keys of the prefab data, so they have to change
 * together with the prefabs. The reader of MenuButton also checks what it has read.
 */
#include "game/menus/menu_types.h"

#include "game/menus/effect_coin.h"
#include "game/menus/menu_button.h"
#include "game/menus/menu_duel_volume.h"
#include "game/menus/menu_shining.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

namespace {

// Each call returns the reader, so the fields chain. Ref fills one handle, RefList a list of them;
// coins and gems have matching sets.
void ReadCounters(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("textCoin", &m.textCoin)
      .Ref("textGem", &m.textGem)
      .Ref("textHightScoreSurvival", &m.textHightScoreSurvival)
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
      .Ref("button2HandSelected", &m.button2HandSelected);
}

// Each popup is read with its content object. Some keys leave the pattern ("contentPopRate",
// "contentPopupInternet", "contentUILogin7Day") and must keep that spelling to match the prefabs.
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

// The last five keys are also those that MenuSocialPanel::Fields reads, so a renamed key has to
// change in both places.
void ReadGiftRateSocial(UIMenuManager& m, rd::FieldReader& f) {
  f.Ref("panelFirstGift", &m.panelFirstGift)
      .Ref("iconRewardLoginPopup", &m.iconRewardLoginPopup)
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

// The checks follow the reads because they compare the values just filled in. A wrong action is
// then reported while the prefab is read, not when a player presses the button.
void ReadMenuButton(MenuButton& b, rd::FieldReader& f) {
  f.String("action", &b.action).Int("value", &b.value, 0, 100).String("popup", &b.popup);
  bool popupAction = b.action == MenuButton::kOpenPopup || b.action == MenuButton::kClosePopup;
  // The two popup actions are left out of the lookup, so FindMenuAction need not know them.
  if (!popupAction && !FindMenuAction(b.action)) f.Error("action", "no menu operation \"" + b.action + "\"");
  // Only opening needs a popup name; a close action with an empty one passes.
  if (b.action == MenuButton::kOpenPopup && b.popup.empty()) f.Error("popup", "OpenPopup names no popup");
}

}  // namespace

// The order of the four helpers does not matter, since no key is read by two of them.
void RegisterMainMenuTypes(rd::ComponentRegistry& types) {
  types.Register<UIMenuManager>("UIMenuManager", [](UIMenuManager& m, rd::FieldReader& f) {
    ReadCounters(m, f);
    ReadSettings(m, f);
    ReadPopups(m, f);
    ReadGiftRateSocial(m, f);
  });
  types.Register<EffectCoin>("EffectCoin", [](EffectCoin& e, rd::FieldReader& f) { f.Bool("isGem", &e.isGem); });
  types.Register<MenuButton>("MenuButton", ReadMenuButton);
  types.Register<MenuPopup>("MenuPopup");
  types.Register<MenuDuelVolume>("MenuDuelVolume", [](MenuDuelVolume& v, rd::FieldReader& f) { f.Float("level", &v.level, 0, 1); });
  // The width is a share of the rectangle, hence 0 to 1. The lower bound of 0.05 seconds keeps the
  // sweep time above zero.
  types.Register<Shining>("Shining", [](Shining& s, rd::FieldReader& f) {
    f.Float("width", &s.width, 0, 1).Float("shiningTime", &s.shiningTime, 0.05f, 60);
  });
}

}  // namespace game
