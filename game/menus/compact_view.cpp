// The compact layout's two views, the layout choice, and the start of a match from it.
#include "game/menus/compact_view.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/ads/orvane_constant.h"
#include "game/core/manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_menu_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

// Player 1's fields end in "1" where the view has a pair and bare where the collection screen's
// names are reused ("buttonUnlockCoin"); player 2's end in "2".
void ReadFighter(CompactFighter& p, rd::FieldReader& f, const std::string& number, const std::string& suffix) {
  // For player 1 the number is "1" and the suffix empty, giving "parentPlayer1" but
  // "buttonUnlockCoin"; for player 2 both are "2", giving "parentPlayer2" and "buttonUnlockCoin2".
  // A new field has to pick the one that matches its name in the data.
  f.Ref("parentPlayer" + number, &p.parent)
      .Ref("playerSkin" + suffix, &p.skin)
      .Ref("buttonSelectPlayer" + number, &p.selectButton)
      .Ref("buttonLeft" + number, &p.left)
      .Ref("buttonRight" + number, &p.right)
      .Ref("imageLockPlayer" + number, &p.lockImage)
      .Ref("buttonUnlockCoin" + suffix, &p.coin)
      .Ref("buttonUnlockGem" + suffix, &p.gem)
      .Ref("buttonUnlockVideo" + suffix, &p.video)
      .Ref("buttonTryVideo" + suffix, &p.tryVideo)
      .Ref("textUnlockCoin" + suffix, &p.coinText)
      .Ref("textUnlockGem" + suffix, &p.gemText)
      .Ref("textUnlockVideo" + suffix, &p.videoText)
      .Ref("textCharacterName" + suffix, &p.nameText);
}


// Quick play and story share the one-player title through the default case.
const char* ModeKey(GameMode mode) {
  switch (mode) {
    case GameMode::TwoPlayer: return "menu_two_player";
    case GameMode::Survival: return "menu_survival";
    default: return "menu_one_player";
  }
}

}  // namespace

void CompactView::Fields(CompactView& v, rd::FieldReader& f) {
  f.Ref("menuView", &v.menuView)
      .Ref("mainView", &v.mainView)
      .Ref("mainCharacter", &v.mainCharacter)
      .Ref("mainCharacter2", &v.mainCharacter2)
      .Ref("button1Player", &v.buttonOnePlayer)
      .Ref("button2Player", &v.buttonTwoPlayer)
      .Ref("buttonSurvival", &v.buttonSurvival)
      .Ref("buttonQuickPlay", &v.buttonQuickPlay)
      .Ref("buttonBack", &v.buttonBack)
      .Ref("buttonFight", &v.buttonFight)
      .Ref("textMode", &v.textMode)
      .Ref("textModeShadow", &v.textModeShadow)
      .Float("scaleParentCharacterDefault_Menu2", &v.scaleFighterNotEdited, 0, 10)
      .Float("scaleParentCharacterSelected_Menu2", &v.scaleFighterEdited, 0, 10)
      .RefList("classicButtons", &v.classicButtons);
  ReadFighter(v.player1, f, "1", "");
  ReadFighter(v.player2, f, "2", "2");
}

void CompactView::Awake() {
  Singleton::Awake();
  WireButtons();
}

void CompactView::Start() {
  // Looked up only when the data lists no buttons, and before ShowClassic below, which works on
  // this list.
  if (classicButtons.empty())
    for (const char* name : {"ButtonSurvival", "ButtonQuickPlay", "Button2Player"})
      if (rd::GameObject* found = world().Find(name)) classicButtons.emplace_back(found);
  compact_ = StoredCompact(world());
  ShowClassic(!compact_);
  ShowObject(mainView, false);
  ShowPreviews(false);
  ShowObject(menuView, compact_);
}

void CompactView::WireButtons() {
  OnButtonClick(buttonOnePlayer, this, [this] { Button1Player(); });
  OnButtonClick(buttonTwoPlayer, this, [this] { Button2Player(); });
  OnButtonClick(buttonSurvival, this, [this] { ButtonSurvival(); });
  // This button starts quick play at once, without the main view. Button1Player is the way to
  // quick play that lets the fighters be chosen first.
  OnButtonClick(buttonQuickPlay, this, [] { UIMenuManager::Instance()->ButtonOfflineQuickPlay(); });
  OnButtonClick(buttonBack, this, [this] {
    PlayClick(TypeSoundClick::Back);
    ShowMenuView();
  });
  OnButtonClick(buttonFight, this, [this] { ButtonFight(); });
  // The flag is captured by value, so each handler stays tied to its own fighter after the loop
  // has ended.
  for (bool p2 : {false, true}) {
    CompactFighter& p = FighterRef(p2);
    OnButtonClick(p.left, this, [this, p2] { Step(p2, -1); });
    OnButtonClick(p.right, this, [this, p2] { Step(p2, +1); });
    OnButtonClick(p.coin, this, [this, p2] { ButtonUnlockCharacterByCoin(p2); });
    OnButtonClick(p.gem, this, [this, p2] { ButtonUnlockCharacterByGem(p2); });
    OnButtonClick(p.video, this, [this, p2] { ButtonUnlockCharacterByVideo(p2); });
    OnButtonClick(p.tryVideo, this, [this, p2] { ButtonTryCharacter(p2); });
    if (rd::Image* select = p.selectButton.live()) {
      rd::Handle<rd::GameObject> handle(&select->gameObject());
      OnButtonClick(handle, this, [this, p2] {
        PlayClick(TypeSoundClick::ButtonCharacter);
        SelectPlayer(!p2);
      });
    }
  }
}

// --- layout

bool CompactView::StoredCompact(rd::World& world) {
  // With nothing stored the answer is 0, the classic layout. Being static, it can be asked without
  // a view.
  return rd::Services::Of(world).prefs().GetInt(kLayoutKey, 0) == 1;
}

void CompactView::SetCompact(bool compact) {
  rd::Services::Of(world()).prefs().SetInt(kLayoutKey, compact ? 1 : 0);
  compact_ = compact;
  ShowClassic(!compact);
  ShowObject(mainView, false);
  ShowPreviews(false);
  // Besides showing or hiding the mode view, this drops a main view still waiting to appear.
  // Otherwise switching to classic 0.1 s after picking a mode would let the main view open over it
  // at 0.25 s.
  SettleMenuView(compact);
}

void CompactView::ShowClassic(bool shown) {
  for (const auto& button : classicButtons) ShowObject(button, shown);
}

// --- views

void CompactView::Button1Player() {
  // The mode is set before ShowMainView, because the title and the second fighter's character are
  // both chosen from it. The same order holds in the two methods below.
  if (Manager* m = Manager::Existing()) m->gameMode = GameMode::QuickPlay;
  PlayClick(TypeSoundClick::Button);
  ShowMainView();
}

void CompactView::Button2Player() {
  if (Manager* m = Manager::Existing()) m->gameMode = GameMode::TwoPlayer;
  PlayClick(TypeSoundClick::Button);
  ShowMainView();
}

void CompactView::ButtonSurvival() {
  if (Manager* m = Manager::Existing()) m->gameMode = GameMode::Survival;
  PlayClick(TypeSoundClick::Button);
  ShowMainView();
}

// The views change one after the other: the mode view shrinks for 0.25 s, and only then does the
// main view start its own 0.25 s. Title and fighters are filled in at once, so they are ready when
// it appears.
void CompactView::ShowMainView() {
  AnimationPopup::Instance()->HidePopup(menuView.live(), TypePopup::Scale, kViewTime);
  ShowPreviews(true);
  RefreshModeLabel();
  CallStart();
  // Picking a mode twice in quick succession leaves one pending show, not two.
  CancelInvoke(pendingMainShow_);
  pendingMainShow_ = Invoke(kViewTime, [this] {
    // Cleared once the task runs, so a later cancel does not use the id of a finished task.
    pendingMainShow_ = 0;
    AnimationPopup::Instance()->ShowPopup(mainView.live(), TypePopup::Scale, kViewTime);
  });
}

// A back tap while the mode view is still shrinking or the main view has not come yet: the
// pending show is dropped and the mode view's running hide is ended, so it stays on screen.
void CompactView::ShowMenuView() {
  // The main view is hidden only if it is already active; one still pending is cancelled by
  // SettleMenuView instead.
  if (rd::GameObject* main = mainView.live(); main && main->activeSelf())
    AnimationPopup::Instance()->HidePopup(main, TypePopup::Scale, kViewTime);
  ShowPreviews(false);
  SettleMenuView(true);
}

void CompactView::SettleMenuView(bool shown) {
  // Done before the early return, so the pending main view is dropped even when there is no mode
  // view to settle.
  CancelInvoke(pendingMainShow_);
  pendingMainShow_ = 0;
  rd::GameObject* view = menuView.live();
  if (!view) return;
  world().tweens().KillAll(view);
  // Stopping the tween can leave the view at a partial size, so the full scale is put back after
  // the kill. In the reverse order a running hide could still shrink it.
  view->transform.SetLocalScale({1, 1});
  view->SetActive(shown);
}

// The preview figures are switched separately from the main view, so each place that shows or
// hides that view has to call this too.
void CompactView::ShowPreviews(bool shown) {
  ShowObject(mainCharacter, shown);
  ShowObject(mainCharacter2, shown);
}

void CompactView::RefreshModeLabel() {
  Manager* m = Manager::Existing();
  std::string title = ResourceManager::GetString(ModeKey(m ? m->gameMode : GameMode::QuickPlay));
  SetLabel(textMode, title);
  SetLabel(textModeShadow, title);
}

// The mode the player picked, with the fighters the view confirmed.
void CompactView::ButtonFight() {
  Manager* m = Manager::Existing();
  if (!m) return;
  UIMenuManager* menu = UIMenuManager::Instance();
  if (m->gameMode == GameMode::QuickPlay) return menu->ButtonOfflineQuickPlay();  // it clicks by itself
  if (m->gameMode == GameMode::Story) return;
  PlayClick(TypeSoundClick::Button);
  // Quick play and story have returned above, which leaves survival for the else branch.
  if (m->gameMode == GameMode::TwoPlayer) menu->ButtonMultiplayMode();
  else menu->ButtonSurvivalMode();
}

}  // namespace game
