#pragma once
// The menu's compact layout: a mode view with one button per mode, and a main view that shows the
// two fighters side by side, each stepping through the whole roster with its own arrows, lock
// image and unlock and try buttons. Each fighter keeps its own shown tile and its own record, so
// a button of one fighter never acts on the other's character. The tiles, prices and profile
// records are the collection screen's; the previews are this view's own.
//
// The player picks the layout in the settings; the choice is stored under kLayoutKey.
#include <string>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/core/singleton.h"
#include "engine/render/rig_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/character_db.h"
#include "game/core/game_mode.h"

namespace game {

class UICharacterElement;

// One fighter of the main view: what it shows, and its own buttons.
struct CompactFighter {
  rd::Handle<rd::GameObject> parent;          // scaled while this fighter is edited
  rd::Handle<rd::RigRenderer> skin;           // the preview figure
  rd::Handle<rd::Image> selectButton;         // bright while edited
  rd::Handle<rd::GameObject> left, right;     // the roster arrows
  rd::Handle<rd::GameObject> lockImage, coin, gem, video, tryVideo;
  rd::Handle<rd::Label> coinText, gemText, videoText, nameText;
  int index = 0;   // the tile shown
  int cached = 0;  // the tile last confirmed
};

class CompactView final : public rd::Singleton<CompactView> {
 public:
  static void Fields(CompactView& v, rd::FieldReader& f);
  static constexpr const char* kLayoutKey = "menu_layout_compact";  // 1: this layout, 0: classic
  static constexpr float kViewTime = 0.25f;
  static constexpr int kOfflineAiLevel = 4;

  rd::Handle<rd::GameObject> menuView, mainView;
  rd::Handle<rd::GameObject> mainCharacter, mainCharacter2;
  rd::Handle<rd::GameObject> buttonOnePlayer, buttonTwoPlayer, buttonSurvival, buttonQuickPlay;
  rd::Handle<rd::GameObject> buttonBack, buttonFight;
  rd::Handle<rd::Label> textMode, textModeShadow;
  CompactFighter player1, player2;
  // The fighter not being edited, and the one being edited.
  float scaleFighterNotEdited = 0.9f;
  float scaleFighterEdited = 1.f;
  // The classic layout's mode buttons this layout stands in for, hidden while it is on (unset:
  // found by name; story and the collection stay).
  std::vector<rd::Handle<rd::GameObject>> classicButtons;

  bool selectedPlayer2 = false;

  void Awake() override;
  void Start() override;

  // --- layout
  static bool StoredCompact(rd::World& world);
  void SetCompact(bool compact);  // stores the choice and shows that layout
  bool compact() const { return compact_; }

  // --- views
  void Button1Player();
  void Button2Player();
  void ButtonSurvival();
  void ShowMainView();
  void ShowMenuView();
  void ButtonFight();  // starts the chosen mode with the two fighters

  // --- fighters
  void CallStart();
  void SelectPlayer(bool player1);
  void Step(bool player2, int delta);  // the arrows: +1 right, -1 left, wrapping the roster
  void ButtonUnlockCharacterByCoin(bool player2);
  void ButtonUnlockCharacterByGem(bool player2);
  void ButtonUnlockCharacterByVideo(bool player2);
  void ButtonTryCharacter(bool player2);

  // The record of the character a fighter shows; null when the profile lacks it.
  CharacterDB* RecordOf(bool player2) const;
  const CompactFighter& Fighter(bool second) const { return second ? player2 : player1; }

 private:
  CompactFighter& FighterRef(bool second) { return second ? player2 : player1; }
  UICharacterElement* Tile(int index) const;
  int RosterSize() const;
  void WireButtons();
  void Edit(bool player2);  // makes that fighter the edited one
  void ShowFighter(bool player2, int index);
  void ShowOffersOf(bool player2);
  void HideOffersOf(bool player2);
  void Confirm(bool player2, int index);
  void UnlockShown(bool player2);
  void Buy(bool player2, bool gems);
  void VideoWatched(bool player2, std::string id);
  int TileOf(const std::string& id) const;
  void ShowPreviews(bool shown);
  void ScaleParents(bool player2Edited, float time);
  void ShowClassic(bool shown);
  // Ends the mode view's running show or hide and any pending main-view show: it stands at full
  // size, shown or not, at once.
  void SettleMenuView(bool shown);
  void RefreshModeLabel();

  bool compact_ = false;
  rd::TaskId pendingMainShow_ = 0;
};

}  // namespace game
