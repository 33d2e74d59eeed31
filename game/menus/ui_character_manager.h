#pragma once
// The collection screen of the menu: three tabs of tiles (characters, weapons, wings; each tab a
// piece of its own, collection_*_tab.h), a live preview of each fighter wearing the chosen skin,
// weapon pose and wing, and the buttons that unlock a locked item by coins, gems or rewarded
// videos or let the player try it once. In the two-player panel the same screen edits player 1 or
// player 2. After any detour (another tab, the info popup closing, the other player) every
// preview goes back to the last confirmed choice.
//
// Tiles are numbered by their position in the tile arrays; a weapon tile's position is its index
// in the profile's weapon list, and wing tile n stands for wing number n (tile 0: no wing).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/tween.h"
#include "engine/render/rig_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/character_db.h"
#include "game/menus/collection_panel_animation.h"
#include "game/menus/collection_view.h"
#include "game/menus/collection_character_tab.h"
#include "game/menus/collection_weapon_tab.h"
#include "game/menus/collection_wing_tab.h"
#include "game/menus/ui_character_element.h"
#include "game/menus/ui_weapon_element.h"
#include "game/menus/ui_wing_element.h"
#include "engine/core/field_reader.h"

namespace game {

// Which kind of item a profile record belongs to.
enum class CollectionKind { None, Character, Weapon, Wing };

// The item the unlock buttons act on: a character by id, a weapon by index, a wing by number.
struct CollectionItem {
  CollectionKind kind = CollectionKind::None;
  std::string id;
  int index = 0;
};

// The profile record of the item; null when the profile has none.
CharacterDB* RecordOf(const CollectionItem& item);

class UICharacterManager final : public rd::Singleton<UICharacterManager> {
 public:
  static void Fields(UICharacterManager& m, rd::FieldReader& f);  // its designer fields
  static constexpr const char* ANIM_OPEN_SURVIVAL_MODE = "Open Survival Mode";
  static constexpr const char* ANIM_CLOSE_SURVIVAL_MODE = "Close Survival Mode";
  static constexpr const char* ANIM_OPEN_2PLAYER_MODE = "Open Select 2Player";
  static constexpr const char* ANIM_CLOSE_2PLAYER_MODE = "Close Select 2Player";
  static constexpr const char* ANIM_OPEN_INFO = "Open Select Info";
  static constexpr const char* ANIM_CLOSE_INFO = "Close Select Info";
  static constexpr const char* ANIM_OPEN_CHARACTER = "Open Select Character";
  static constexpr const char* ANIM_CLOSE_CHARACTER = "Close Select Character";
  static constexpr const char* ANIM_OPEN_WEAPON = "Open Select Weapon";
  static constexpr const char* ANIM_CLOSE_WEAPON = "Close Select Weapon";

  // --- tiles, in screen order

  // --- screen state
  bool selectedPlayer2 = false;
  CollectionItem curInfoSelected;

  // Preview scales: one fighter shown, the fighter not being edited, the one being edited.
  float scaleParentCharacterDefault = 1.f;
  float scaleParentCharacter = 0.8f;
  float scaleParentCharacterSelected = 0.9f;
  // Preview places (anchored positions): alone, then side by side in the two-player panel.
  rd::Vec2 positionParentPlayer1Default{0, 0};
  rd::Vec2 positionParentPlayer1TwoPlayer{0, 0};
  float yParentPlayer2Shown = 0;
  float yParentPlayer2Hidden = 1500;

  // --- previews
  rd::Handle<rd::RigRenderer> playerSkin, playerSkin2;                 // skins "Char/<id>"
  std::string skinFallback = "blue";  // worn while the rig library has no "Char/<id>" skin
  rd::Handle<rd::RigRenderer> animatorCharacter, animatorCharacter2;   // weapon poses
  rd::Handle<rd::GameObject> parentPlayer1, parentPlayer2;

  // --- tabs
  rd::Handle<rd::GameObject> uiSelectCharacter, uiSelectWeapon, uiSelectWing;
  rd::Handle<rd::Image> buttonSelectCharacter, buttonSelectWeapon, buttonSelectWing;
  std::string spriteButtonInfoOn, spriteButtonInfoOff;

  // --- unlock buttons and price labels

  // --- the three tabs, pieces of their own
  CollectionCharacterTab characters{*this};
  CollectionWeaponTab weapons{*this};
  CollectionWingTab wings{*this};

  // --- player switch and the menu around the screen
  rd::Handle<rd::GameObject> buttonSelectPlayer;
  rd::Handle<rd::Image> buttonSelectPlayer1, buttonSelectPlayer2;
  std::string selectedPlayer, nonSelectedPlayer;  // their sprites
  rd::Handle<rd::GameObject> buttonInfo, buttonCloseInfo, buttonClose2Player;
  rd::Handle<rd::GameObject> leftButtonMenu;  // unset: the scene object of that name
  rd::Handle<CollectionPanelAnimation> animUICharacter;

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- start
  void Init();

  // --- characters
  void ButtonUnlockCharacterByCoin();
  void ButtonUnlockCharacterByGem();
  void ButtonUnlockCharacterByVideo();
  void ButtonTryCharacter();

  // --- weapons (choosing is the weapon tab's)
  void ButtonUnlockWeaponByCoin();
  void ButtonUnlockWeaponByGem();
  void ButtonUnlockWeaponByVideo();
  void ButtonTryWeapon();

  // --- wings (choosing is the wing tab's)
  void ButtonUnlockWingByGem();
  void ButtonUnlockWingByVideo();

  // --- tabs and panels
  void ButtonOpenCharacter();
  void ButtonOpenWeapon();
  void ButtonOpenWing();
  void OpenPopupInfo();
  void ClosePopupInfo();
  void ButtonOpenSurvivalMode();
  void ButtonCloseSurvivalMode();
  void ButtonOpen2Player();
  void ButtonClose2Player();
  void SelectPlayer(bool player1);

  // --- restoring the confirmed choices
  void HideAllUnlockButtons();

  // Shows weapon `index` on `image` as its tile shows it, scaled from the tile to a square of
  // `side` reference pixels centred at `at` (the weapon drawings are framed for their tile's
  // icon); false, and nothing changed, without a tile.
  bool ShowWeaponPicture(int index, rd::Image& image, float side, rd::Vec2 at) const {
    return weapons.ShowPicture(index, image, side, at);
  }

  // The profile record of the item the unlock buttons act on; null when there is none.
  CharacterDB* CurrentRecord() const;
  bool initialized() const { return initialized_; }
  // The previews' skin and weapon-pose rigs of a player.
  rd::RigRenderer* Skin(bool player2) const;
  rd::RigRenderer* Animator(bool player2) const;

 private:
  // The edited player's fields.


  void WireButtons();
  OfferButtons Offers(CollectionKind kind) const;
  void HideButtons(CollectionKind kind) { HideOffers(Offers(kind)); }
  // The tile the edited player shows in that tab.
  const CollectionTile* EditedTile(CollectionKind kind);
  void MarkTab(const rd::Handle<rd::Image>& on);
  void ShowTab(const rd::Handle<rd::GameObject>& tab, bool animated);
  void ScaleParents(float player1, float player2, float time);

  // Unlocking: the tile and player are those the offer was shown for.
  bool Pay(int price, bool gems);
  void Buy(CollectionKind kind, bool gems, const char* flowItem);
  void Unlocked(const CollectionItem& item, bool player2);
  void WatchToward(CollectionKind kind, const char* placement);
  void VideoWatched(const CollectionItem& item, bool player2, int priceVideo);
  void RequestVideo(const char* placement, std::function<void()> watched);
  void Try(const char* placement, std::function<void()> setUp);
  void StartTry();
  void SurvivalPanel(bool open);

  bool initialized_ = false;
  bool twoPlayerPanel_ = false;  // the two-player panel is open: a try starts a two-player match
  rd::TweenId parentScale_[2] = {}, parentMove_[2] = {};  // the preview roots' running tweens
};

}  // namespace game
