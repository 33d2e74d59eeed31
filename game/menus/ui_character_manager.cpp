/*
 * Brings up the collection screen and puts the profile's stored choices back on tiles and
 * previews. Awake loads the art, Start sets prices and wires the clicks, and the first Update runs
 * Init once. The three tabs hold the selection indices; Init fills them from the database, and the
 * helpers at the end pick the right tab by CollectionKind.
 */
#include "game/menus/ui_character_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/collection_prices.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/strings_sound/sound_manager.h"
#include "game/weapons/attach_weapon.h"

namespace game {

namespace {

constexpr const char* kSprites = "prefabs/ui/collection_sprites.json";

// The screen's marks and the weapon pictures its tiles and poses show join the sprite atlas.
void LoadArt(rd::World& world) {
  PrepareWeapons();
  // One sprite stands for the whole file: if "collection_lock" is in the atlas, the file is not
  // loaded again. A failed load is only logged, and the screen carries on.
  if (rd::SpriteAtlas::Global().Find("collection_lock")) return;
  std::vector<std::string> errors;
  if (!rd::SpriteAtlas::Global().LoadFile(rd::Services::Of(world).resources().FullPath(kSprites), &errors))
    for (auto& e : errors) rd::Log(rd::LogLevel::kWarning, "ragduel", "%s", e.c_str());
}

}  // namespace

void UICharacterManager::Awake() { LoadArt(world()); }

void UICharacterManager::Start() {
  // Without a manager the tiles keep the prices they already have.
  if (Manager* m = Manager::Existing()) ApplyCataloguePrices(m->setting, characters.charactersData, weapons.weaponsData, wings.wingData);
  WireButtons();
  // The menu around the screen owns these (and their clicks); the screen finds them by name when
  // the prefab does not give them.
  if (!leftButtonMenu)
    if (rd::GameObject* found = world().Find("leftButtonMenu")) leftButtonMenu.Reset(found);
  // This lookup comes after WireButtons, so a button found by name gets no OpenPopupInfo click
  // from here; one set in the prefab does.
  if (!buttonInfo)
    if (rd::GameObject* found = world().Find("ButtonCollection")) buttonInfo.Reset(found);
  BackKeyManager* back = BackKeyManager::Instance();
  back->SetBackAction(BackAction::CloseSurvivalMode, [this] { ButtonCloseSurvivalMode(); }, this);
  // Reaches the same method as buttonClose2Player, but without the click sound that the button's
  // handler plays first.
  back->SetBackAction(BackAction::Close2Player, [this] { ButtonClose2Player(); }, this);
}

void UICharacterManager::Update() {
  if (!initialized_) Init();
}

// The tabs wire their own tiles; the unlock, tab, info and player buttons are wired here because
// their handlers belong to the screen.
void UICharacterManager::WireButtons() {
  characters.WireTiles();
  weapons.WireTiles();
  wings.WireTiles();
  OnClick(characters.buttonUnlockCoin, this, [this] { ButtonUnlockCharacterByCoin(); });
  OnClick(characters.buttonUnlockGem, this, [this] { ButtonUnlockCharacterByGem(); });
  OnClick(characters.buttonUnlockVideo, this, [this] { ButtonUnlockCharacterByVideo(); });
  OnClick(characters.buttonTryVideo, this, [this] { ButtonTryCharacter(); });
  OnClick(weapons.buttonUnlockCoinWeapon, this, [this] { ButtonUnlockWeaponByCoin(); });
  OnClick(weapons.buttonUnlockGemWeapon, this, [this] { ButtonUnlockWeaponByGem(); });
  OnClick(weapons.buttonUnlockVideoWeapon, this, [this] { ButtonUnlockWeaponByVideo(); });
  OnClick(weapons.buttonTryVideoWeapon, this, [this] { ButtonTryWeapon(); });
  OnClick(wings.buttonUnlockGemWing, this, [this] { ButtonUnlockWingByGem(); });
  OnClick(wings.buttonUnlockVideoWing, this, [this] { ButtonUnlockWingByVideo(); });
  OnClick(buttonSelectCharacter, this, [this] { ButtonOpenCharacter(); });
  OnClick(buttonSelectWeapon, this, [this] { ButtonOpenWeapon(); });
  OnClick(buttonSelectWing, this, [this] { ButtonOpenWing(); });
  OnClick(buttonInfo, this, [this] { OpenPopupInfo(); });
  OnClick(buttonCloseInfo, this, [this] { ClosePopupInfo(); });
  // SelectPlayer takes true for player 1, the reverse of the player2 flag that Skin and Animator
  // take.
  OnClick(buttonSelectPlayer1, this, [this] {
    PlayClick(TypeSoundClick::ButtonCharacter);
    SelectPlayer(true);
  });
  OnClick(buttonSelectPlayer2, this, [this] {
    PlayClick(TypeSoundClick::ButtonCharacter);
    SelectPlayer(false);
  });
  OnClick(buttonClose2Player, this, [this] {
    PlayClick(TypeSoundClick::Back);
    ButtonClose2Player();
  });
}

// The flag goes up before the database check, so Init is tried once and not on every frame, even
// when there is no profile to read.
void UICharacterManager::Init() {
  initialized_ = true;
  Database* db = Manager::database.get();
  if (!db) return;
  // -1 means not found, and the first match wins if two tiles share an id. Dead tiles are skipped
  // but still counted, so the index stays the position in the array. With player 1's id on tile 2
  // and player 2's on none, the results are 2 and -1, which becomes 0 below.
  int first = -1, second = -1;
  for (size_t i = 0; i < characters.charactersData.size(); ++i) {
    const UICharacterElement* tile = characters.charactersData[i].live();
    if (!tile) continue;
    if (first < 0 && tile->id == db->idCharacter) first = static_cast<int>(i);
    if (second < 0 && tile->id == db->idCharacter2) second = static_cast<int>(i);
  }
  // A stored id no tile shows (an older roster) falls back to the first tile.
  characters.cacheIndexLastSelectCharacter = std::max(first, 0);
  characters.cacheIndexLastSelectCharacter2 = std::max(second, 0);
  characters.SetCharacterSelected2(characters.cacheIndexLastSelectCharacter2);
  characters.SetCharacterSelected(characters.cacheIndexLastSelectCharacter);

  // The shown and the last confirmed index start out equal, so a reset before any new choice
  // returns to the stored weapon.
  weapons.cacheIndexLastSelectWeapon = weapons.indexWeapon = db->idWeapon;
  weapons.cacheIndexLastSelectWeapon2 = weapons.indexWeapon2 = db->idWeapon2;
  if (GameManager* gm = GameManager::Existing()) {
    gm->weaponB = db->idWeaponGameplay;
    gm->weaponR = db->idWeaponGameplay2;
  }
  if (Manager* m = Manager::Existing()) m->isTryWeapon = false;
  // idWeapon names the tile, idWeaponGameplay what the match gets. With idWeapon 3 and
  // idWeaponGameplay 0, the random look is shown and not tile 3.
  if (db->idWeaponGameplay != 0) weapons.SetWeaponSelected(db->idWeapon);
  else weapons.SetRandomWeaponLook();
  // Player 2's pose is set directly on the rig. It falls back to the idle one when the gameplay
  // weapon is 0 or the stored index has no tile.
  if (rd::RigRenderer* rig = Animator(true)) {
    const UIWeaponElement* tile = weapons.Tile(db->idWeapon2);
    rig->PlayAnimation(db->idWeaponGameplay2 != 0 && tile ? tile->idAnimation : "Idle/Idle", true);
  }

  wings.ShowOnPreview(false, db->idWing1);
  wings.ShowOnPreview(true, db->idWing2);
  wings.indexWing2 = wings.cacheIndexLastSelectWing2 = db->idWing2;
  // Wing 0 stands for no wing, so it takes SelectNone and not a tile.
  if (db->idWing1 != 0) wings.Select(db->idWing1);
  else wings.SelectNone();
  // Comes last, so that no unlock button is up after the selections above, until the player
  // chooses a tile.
  HideAllUnlockButtons();
}

// Null when the handle's object is unset or gone, so callers check the result before use; the same
// holds for Animator.
rd::RigRenderer* UICharacterManager::Skin(bool player2) const { return (player2 ? playerSkin2 : playerSkin).live(); }

rd::RigRenderer* UICharacterManager::Animator(bool player2) const {
  return (player2 ? animatorCharacter2 : animatorCharacter).live();
}


void UICharacterManager::HideAllUnlockButtons() {
  for (CollectionKind kind : {CollectionKind::Character, CollectionKind::Weapon, CollectionKind::Wing}) HideButtons(kind);
}

// None yields an empty set of buttons. With no default label, a compiler that warns about switches
// can point out a newly added kind.
OfferButtons UICharacterManager::Offers(CollectionKind kind) const {
  switch (kind) {
    case CollectionKind::Character:
      return characters.Offers();
    case CollectionKind::Weapon:
      return weapons.Offers();
    case CollectionKind::Wing:
      return wings.Offers();
    case CollectionKind::None: break;
  }
  return {};
}

// Null for None, so callers have to check it.
const CollectionTile* UICharacterManager::EditedTile(CollectionKind kind) {
  switch (kind) {
    case CollectionKind::Character: return characters.EditedTile();
    case CollectionKind::Weapon: return weapons.EditedTile();
    case CollectionKind::Wing: return wings.EditedTile();
    case CollectionKind::None: break;
  }
  return nullptr;
}

}  // namespace game
