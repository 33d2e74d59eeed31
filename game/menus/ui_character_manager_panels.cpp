// Tabs, the information popup, and the survival and two-player selection panels.
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/orvane_constant.h"
#include "game/core/manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

// Switches the collection screen between its tabs, the information popup, and the survival and
// two-player panels. A panel change goes together with an animation and a new back-key state, and
// leftover unlock buttons are hidden when tabs or players change. In the two-player panel one
// player is edited at a time, and selectedPlayer2 says which, so the order of work around a change
// of that flag matters. The preview roots are moved and scaled by tweens whose ids are kept per
// player, so that a new tween replaces the one before it.
void Log(const char* value) { Orvane::Constant::LogUIInteraction("menu", "click", value); }

void SetState(CurrentPopup state) { BackKeyManager::Instance()->ChangeCurrentPopup(state); }

// Moves (or scales) a preview root, replacing the move (or scale) still running in `slot`, so a
// quick scale while the root still travels leaves the journey and its ending alone.
void TweenScale(rd::GameObject* object, float to, float time, rd::TweenId* slot) {
  if (!object) return;
  rd::Tweens& tweens = object->world().tweens();
  tweens.Kill(*slot);
  // Starting from the present scale lets a tween that replaces another go on without a jump. Only
  // x is read, so the root is taken to be scaled evenly.
  float from = object->transform.localScale().x;
  // The root may be destroyed while the tween runs, so the step holds a handle and looks the
  // object up again each time.
  rd::Handle<rd::GameObject> handle(object);
  *slot = tweens.Progress(object, time, nullptr, [handle, from, to](float t) {
    // From 1 to 1.5, a t of 0.5 gives 1 + 0.5 * 0.5 = 1.25 on both axes.
    if (rd::GameObject* o = handle.live()) o->transform.SetLocalScale(rd::Vec2{1, 1} * (from + (to - from) * t));
  });
}

void TweenMove(rd::GameObject* object, rd::Vec2 to, float time, rd::TweenId* slot, std::function<void()> done = {}) {
  auto* rect = object ? object->GetComponent<rd::RectTransform>() : nullptr;
  // Without a rect no tween starts, so done is not called either. A caller must not rely on it for
  // work that has to happen.
  if (!rect) return;
  rd::Tweens& tweens = object->world().tweens();
  tweens.Kill(*slot);
  rd::Vec2 from = rect->anchoredPosition;
  rd::Handle<rd::RectTransform> handle(rect);
  *slot = tweens.Progress(object, time, nullptr, [handle, from, to](float t) {
    if (rd::RectTransform* r = handle.live()) r->anchoredPosition = rd::Lerp(from, to, t);
  }, {.onComplete = std::move(done)});
}

// A dead object or one without a rect gives (0, 0). The callers here pass the result on to
// TweenMove for the same object, which then does nothing.
rd::Vec2 PositionOf(const rd::Handle<rd::GameObject>& object) {
  rd::GameObject* o = object.live();
  auto* rect = o ? o->GetComponent<rd::RectTransform>() : nullptr;
  return rect ? rect->anchoredPosition : rd::Vec2{};
}

}  // namespace

void UICharacterManager::MarkTab(const rd::Handle<rd::Image>& on) {
  // The comparison is by handle, so a handle that is none of these three turns all the buttons
  // off.
  for (auto* tab : {&buttonSelectCharacter, &buttonSelectWeapon, &buttonSelectWing})
    SetSprite(*tab, *tab == on ? spriteButtonInfoOn : spriteButtonInfoOff);
}

void UICharacterManager::ShowTab(const rd::Handle<rd::GameObject>& tab, bool animated) {
  // The other panels go off first, even when the requested one turns out to be dead.
  for (auto* panel : {&uiSelectCharacter, &uiSelectWeapon, &uiSelectWing})
    if (*panel != tab) ShowObject(*panel, false);
  rd::GameObject* panel = tab.live();
  if (!panel) return;
  if (animated) {
    AnimationPopup::Instance()->ShowPopup(panel, TypePopup::Scale, AnimationPopup::kTime);
  } else {
    panel->SetActive(true);
    // The animated way works on the scale, so the plain way sets full size itself instead of
    // relying on what the panel was left with.
    panel->transform.SetLocalScale({1, 1});
  }
}

void UICharacterManager::ButtonOpenCharacter() {
  PlayClick(TypeSoundClick::ButtonCharacter);
  Log("show_character)");
  ShowTab(uiSelectCharacter, true);
  HideAllUnlockButtons();
  // The tabs being left are reset, while the one being opened keeps its state. The weapon and wing
  // buttons follow the same pattern.
  weapons.Reset();
  wings.Reset();
  MarkTab(buttonSelectCharacter);
  // Player 2 starts from the first character only while no unlocked one of theirs is stored.
  Database* db = Manager::database.get();
  Manager* m = Manager::Existing();
  if (db && m && !m->setting.listIdCharacter.empty()) {
    // The lookup gives null for an id without a record, and that counts as locked here. The list
    // was tested for being empty above, so front() is valid.
    const CharacterDB* second = CharacterRecord(db->idCharacter2);
    if (!second || !second->isUnlock) db->idCharacter2 = m->setting.listIdCharacter.front();
  }
}

void UICharacterManager::ButtonOpenWeapon() {
  PlayClick(TypeSoundClick::ButtonWeapon);
  Log("show_weapon)");
  ShowTab(uiSelectWeapon, true);
  HideAllUnlockButtons();
  characters.Reset();
  wings.Reset();
  MarkTab(buttonSelectWeapon);
}

void UICharacterManager::ButtonOpenWing() {
  PlayClick(TypeSoundClick::Button);
  ShowTab(uiSelectWing, true);
  HideAllUnlockButtons();
  characters.Reset();
  weapons.Reset();
  MarkTab(buttonSelectWing);
}

void UICharacterManager::OpenPopupInfo() {
  PlayClick(TypeSoundClick::ButtonCharacter);
  Log("show_info");
  SetState(CurrentPopup::MenuInfo);
  if (CollectionPanelAnimation* anim = animUICharacter.live()) anim->Play(ANIM_OPEN_INFO);
  HideAllUnlockButtons();
  // The tab appears at once, without its own popup animation, because the whole panel is already
  // being animated.
  ShowTab(uiSelectCharacter, false);
  MarkTab(buttonSelectCharacter);
}

void UICharacterManager::ClosePopupInfo() {
  PlayClick(TypeSoundClick::Back);
  Log("close_info");
  SetState(CurrentPopup::Menu);
  if (CollectionPanelAnimation* anim = animUICharacter.live()) anim->Play(ANIM_CLOSE_INFO);
  HideAllUnlockButtons();
  characters.Reset();
  weapons.Reset();
  wings.Reset();
  HideAllUnlockButtons();
}

// Both directions share this method so that the info button, animation, menu and back-key state
// change as a set.
void UICharacterManager::SurvivalPanel(bool open) {
  ShowObject(buttonInfo, !open);
  if (CollectionPanelAnimation* anim = animUICharacter.live()) anim->Play(open ? ANIM_OPEN_SURVIVAL_MODE : ANIM_CLOSE_SURVIVAL_MODE);
  UIMenuManager* menu = UIMenuManager::Instance();
  if (open) menu->ButtonShowSurvivalMode();
  else menu->ButtonCloseSurvivalMode();
  // Set after the menu's own call, so this is the state that stands when the method returns.
  SetState(open ? CurrentPopup::MenuSurvivalMode : CurrentPopup::Menu);
}

void UICharacterManager::ButtonOpenSurvivalMode() { SurvivalPanel(true); }

void UICharacterManager::ButtonCloseSurvivalMode() { SurvivalPanel(false); }

void UICharacterManager::ScaleParents(float player1, float player2, float time) {
  // Slot 0 belongs to player 1 and slot 1 to player 2, here and for the moves. Mixing them up
  // would stop the other player's tween.
  TweenScale(parentPlayer1.live(), player1, time, &parentScale_[0]);
  TweenScale(parentPlayer2.live(), player2, time, &parentScale_[1]);
}

void UICharacterManager::ButtonOpen2Player() {
  if (Manager* m = Manager::Existing()) m->gameMode = GameMode::TwoPlayer;
  // StartTry and Try read this flag: while it is set, a try plays a two-player match and skips the
  // network check.
  twoPlayerPanel_ = true;
  ShowObject(buttonInfo, false);
  ShowObject(leftButtonMenu, false);
  if (CollectionPanelAnimation* anim = animUICharacter.live()) anim->Play(ANIM_OPEN_2PLAYER_MODE);
  UIMenuManager::Instance()->ButtonShow2PlayerMode();
  SetState(CurrentPopup::Menu2PlayerMode);
  ShowTab(uiSelectCharacter, false);
  MarkTab(buttonSelectCharacter);
  rd::Handle<rd::GameObject> switcher = buttonSelectPlayer;
  TweenScale(parentPlayer1.live(), scaleParentCharacterSelected, 1.f, &parentScale_[0]);
  TweenMove(parentPlayer1.live(), positionParentPlayer1TwoPlayer, 1.f, &parentMove_[0], [switcher] {
    // The move takes a second, and the panel may be closed before it ends. The state is checked on
    // arrival so that the player switch does not appear over the ordinary menu.
    if (BackKeyManager::Instance()->currentPopup() == CurrentPopup::Menu2PlayerMode) ShowObject(switcher, true);
  });
  if (rd::GameObject* second = parentPlayer2.live()) {
    // Closing the panel leaves this root inactive, so it has to be switched on before it slides
    // in.
    second->SetActive(true);
    rd::Vec2 at = PositionOf(parentPlayer2);
    TweenMove(second, rd::Vec2{at.x, yParentPlayer2Shown}, 1.f, &parentMove_[1]);
  }
  // Comes last, once the roots are on their way. It restarts player 1's scale in slot 0 with a
  // time of 0.1, while the one-second move in its separate slot goes on.
  SelectPlayer(true);
}

void UICharacterManager::SelectPlayer(bool player1) {
  HideAllUnlockButtons();
  weapons.Reset();
  wings.Reset();
  // Both lines run before the flag changes and pass the last stored index of the player being
  // left. When the same player is selected again, neither applies.
  if (!selectedPlayer2 && !player1) characters.Choose(characters.cacheIndexLastSelectCharacter);
  if (selectedPlayer2 && player1) characters.Choose(characters.cacheIndexLastSelectCharacter2);
  // The other player's marks leave the tiles before this player's go on.
  auto deselectWeapons = [this](int cached, int current) {
    if (UIWeaponElement* t = weapons.Tile(cached)) t->Selected(false);
    if (UIWeaponElement* t = weapons.Tile(current)) t->Selected(false);
  };
  if (player1) {
    deselectWeapons(weapons.cacheIndexLastSelectWeapon2, weapons.indexWeapon2);
    // The flag changes after the old marks are cleared and before ButtonSelectCharacter, Reset and
    // ShowCached, so that those calls work for the new player.
    selectedPlayer2 = false;
    ScaleParents(scaleParentCharacterSelected, scaleParentCharacter, 0.1f);
    SetSprite(buttonSelectPlayer1, selectedPlayer);
    SetSprite(buttonSelectPlayer2, nonSelectedPlayer);
    if (UIWingElement* t = wings.Tile(wings.indexWing2)) t->Selected(false);
    if (UIWingElement* t = wings.Tile(wings.cacheIndexLastSelectWing)) t->Selected(true);
    if (UICharacterElement* t = characters.Tile(characters.indexCharacter2)) t->Selected(false);
    characters.ButtonSelectCharacter(characters.cacheIndexLastSelectCharacter);
  } else {
    deselectWeapons(weapons.cacheIndexLastSelectWeapon, weapons.indexWeapon);
    selectedPlayer2 = true;
    ScaleParents(scaleParentCharacter, scaleParentCharacterSelected, 0.1f);
    SetSprite(buttonSelectPlayer1, nonSelectedPlayer);
    SetSprite(buttonSelectPlayer2, selectedPlayer);
    if (UIWingElement* t = wings.Tile(wings.indexWing)) t->Selected(false);
    if (UIWingElement* t = wings.Tile(wings.cacheIndexLastSelectWing2)) t->Selected(true);
    if (UICharacterElement* t = characters.Tile(characters.indexCharacter)) t->Selected(false);
    characters.ButtonSelectCharacter(characters.cacheIndexLastSelectCharacter2);
  }
  // Done again after the flag has changed: the reset at the top was for the player being left,
  // this one is for the player now edited.
  weapons.Reset();
  wings.ShowCached();
}

void UICharacterManager::ButtonClose2Player() {
  // Player 2's weapon mark goes while indexWeapon2 still names the tile, before the resets below.
  if (UIWeaponElement* t = weapons.Tile(weapons.indexWeapon2)) t->Selected(false);
  selectedPlayer2 = false;
  twoPlayerPanel_ = false;
  ShowObject(leftButtonMenu, true);
  ShowObject(buttonInfo, true);
  ShowObject(buttonSelectPlayer, false);
  if (CollectionPanelAnimation* anim = animUICharacter.live()) anim->Play(ANIM_CLOSE_2PLAYER_MODE);
  UIMenuManager::Instance()->ButtonClose2PlayerMode();
  SetState(CurrentPopup::Menu);
  weapons.Reset();
  wings.ShowCached();
  characters.SetCharacterSelected2(characters.cacheIndexLastSelectCharacter2);
  // Player 1 is set after player 2, as the screen goes back to editing player 1.
  characters.SetCharacterSelected(characters.cacheIndexLastSelectCharacter);
  HideAllUnlockButtons();
  TweenScale(parentPlayer1.live(), scaleParentCharacterDefault, 1.f, &parentScale_[0]);
  TweenMove(parentPlayer1.live(), positionParentPlayer1Default, 0.5f, &parentMove_[0]);
  // The ending holds its own handle, so it neither needs this screen nor minds if the root is gone
  // by then.
  rd::Handle<rd::GameObject> second = parentPlayer2;
  rd::Vec2 at = PositionOf(parentPlayer2);
  // Player 2 keeps its x and slides to the hidden height. Its root is switched off on arrival,
  // since doing it now would cut the slide short.
  TweenMove(parentPlayer2.live(), rd::Vec2{at.x, yParentPlayer2Hidden}, 0.5f, &parentMove_[1],
        [second] { ShowObject(second, false); });
}

}  // namespace game
