// The compact layout's two fighters: stepping through the roster, confirming a character for the
// mode, and unlocking or trying a locked one. Every button acts on the fighter it belongs to (the
// unlock buttons on the edited one), through that fighter's own shown tile and record.
#include "engine/render/rig_library.h"
#include "game/ads/ads_manager.h"
#include "game/ads/orvane_constant.h"
#include "game/core/constant.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"
#include "game/menus/collection_labels.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/menus/compact_view.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

constexpr const char* kIdlePose = "Idle/Idle";
constexpr float kSelectScaleTime = 0.1f;

// Both arguments before the value are fixed, so each click reported from this view differs only in
// its last word.
void LogClick(const char* value) { Orvane::Constant::LogUIInteraction("menu", "click", value); }

void Toast(const char* key) {
  if (Manager* m = Manager::Existing()) m->ShowMessage(ResourceManager::GetString(key));
}

void SaveProfile() {
  if (Manager* m = Manager::Existing()) m->SaveData();
}

GameMode CurrentMode() {
  Manager* m = Manager::Existing();
  return m ? m->gameMode : GameMode::QuickPlay;
}

// The weapon pose a preview holds: the weapon's tile pose, or idle for a random weapon.
std::string WeaponPose(bool player2) {
  UICharacterManager* collection = UICharacterManager::Existing();
  GameManager* config = GameManager::Existing();
  Database* profile = Manager::database.get();
  if (!collection || !config || !profile) return kIdlePose;
  // The configured value only tells whether the weapon is random (0). Which tile to use comes from
  // the profile's index, and that is checked against the collection's list, so an index outside it
  // gives the idle pose.
  int chosen = player2 ? config->weaponR : config->weaponB;
  int index = player2 ? profile->idWeapon2 : profile->idWeapon;
  if (chosen == 0 || index < 0 || index >= static_cast<int>(collection->weapons.weaponsData.size())) return kIdlePose;
  UIWeaponElement* tile = collection->weapons.weaponsData[static_cast<size_t>(index)].live();
  return tile && !tile->idAnimation.empty() ? tile->idAnimation : kIdlePose;
}

}  // namespace

// The one way from an index to a tile: null when the collection is absent, the index is out of
// range or the tile's object is gone. Callers pass indices unchecked and test the pointer instead.
UICharacterElement* CompactView::Tile(int index) const {
  UICharacterManager* collection = UICharacterManager::Existing();
  if (!collection || index < 0 || index >= static_cast<int>(collection->characters.charactersData.size())) return nullptr;
  return collection->characters.charactersData[static_cast<size_t>(index)].live();
}

int CompactView::RosterSize() const {
  UICharacterManager* collection = UICharacterManager::Existing();
  return collection ? static_cast<int>(collection->characters.charactersData.size()) : 0;
}

// Returns the first match, or -1. Tile(-1) is null, so VideoWatched can pass the result straight
// on, while CallStart tests the number itself.
int CompactView::TileOf(const std::string& id) const {
  for (int i = 0; i < RosterSize(); ++i)
    if (UICharacterElement* tile = Tile(i); tile && tile->id == id) return i;
  return -1;
}

CharacterDB* CompactView::RecordOf(bool player2) const {
  const UICharacterElement* tile = Tile(Fighter(player2).index);
  return tile ? CharacterRecord(tile->id) : nullptr;
}

// Changes only what the fighter displays; `cached` and the profile stay as they are until Confirm.
// An index without a tile leaves the fighter as it was.
void CompactView::ShowFighter(bool player2, int index) {
  CompactFighter& p = FighterRef(player2);
  const UICharacterElement* tile = Tile(index);
  if (!tile) return;
  p.index = index;
  SetLabel(p.nameText, CharacterDisplayName(tile->id, tile->id));
  if (rd::RigRenderer* rig = p.skin.live()) {
    std::string skin = "Char/" + tile->id;
    UICharacterManager* collection = UICharacterManager::Existing();
    // A character without a skin of its own in the library is drawn with the collection's fallback
    // skin. Without a collection the name is passed on as built.
    if (!rd::RigLibrary::Global().FindSkin(skin) && collection) skin = collection->skinFallback;
    rig->SetSkin(skin);
  }
}

// --- start and the edited player

void CompactView::CallStart() {
  Database* profile = Manager::database.get();
  if (!profile) return;
  for (bool p2 : {false, true})
    if (rd::RigRenderer* rig = FighterRef(p2).skin.live()) rig->PlayAnimation(WeaponPose(p2), true);
  int first = TileOf(profile->idCharacter);
  // A stored character that is not in the roster falls back to tile 0. The confirmed tile is then
  // copied from what was really shown, so the two agree even if ShowFighter found no tile.
  ShowFighter(false, first < 0 ? 0 : first);
  player1.cached = player1.index;
  GameMode mode = CurrentMode();
  Manager* m = Manager::Existing();
  // The second fighter's character comes from the profile for two players and from the manager for
  // quick play. CurrentMode also answers QuickPlay when there is no manager, which is why `m` is
  // tested here as well.
  std::string second = mode == GameMode::TwoPlayer ? profile->idCharacter2
                       : mode == GameMode::QuickPlay && m ? m->idCurEnemyStory
                                                          : "";
  if (int tile = TileOf(second); tile >= 0) {
    ShowFighter(true, tile);
    player2.cached = tile;
  } else {
    ShowFighter(true, player2.index);  // survival keeps what player 2 showed
  }
  SelectPlayer(true);
  // SelectPlayer hides offers only for a fighter it moves away from, so both sides are cleared
  // here in case player 1 was already the edited one.
  for (bool p2 : {false, true}) HideOffersOf(p2);
}

void CompactView::SelectPlayer(bool editPlayer1) {
  // Leaving a fighter on a locked character it cannot use: it shows its confirmed one again.
  if (editPlayer1 && selectedPlayer2) {
    ShowFighter(true, player2.cached);
    HideOffersOf(true);
  } else if (!editPlayer1 && !selectedPlayer2) {
    ShowFighter(false, player1.cached);
    HideOffersOf(false);
  }
  // Set only after the checks above, which compare the new choice with the old one. Selecting the
  // fighter already being edited therefore keeps its locked character and offers on screen.
  selectedPlayer2 = !editPlayer1;
  ScaleParents(selectedPlayer2, kSelectScaleTime);
  // The edited fighter's card in full colour, the other one faded.
  for (bool p2 : {false, true})
    if (rd::Image* card = FighterRef(p2).selectButton.live()) card->color.a = p2 == selectedPlayer2 ? 1.f : 0.5f;
}

void CompactView::ScaleParents(bool player2Edited, float time) {
  for (bool p2 : {false, true}) {
    rd::GameObject* parent = FighterRef(p2).parent.live();
    if (!parent) continue;
    float s = p2 == player2Edited ? scaleFighterEdited : scaleFighterNotEdited;
    // Ends a scale still running from the previous selection, so two tweens never pull the same
    // parent towards different sizes.
    world().tweens().KillAll(parent);
    world().tweens().Scale(parent, {s, s}, time);
  }
}

// --- arrows

void CompactView::Edit(bool player2) {
  // SelectPlayer takes "player 1 is edited", the reverse of this flag, hence the negation.
  if (player2 != selectedPlayer2) SelectPlayer(!player2);
}

void CompactView::Step(bool player2, int delta) {
  PlayClick(TypeSoundClick::ButtonCharacter);
  LogClick("select_character");
  Edit(player2);
  int count = RosterSize();
  // Also keeps the remainder below from dividing by zero.
  if (count == 0) return;
  // The remainder of a negative number is negative in C++, so count is added before the last one.
  // With 5 tiles, left from tile 0 gives (0 - 1 + 5) % 5 = 4, and right from tile 4 gives (4 + 1 +
  // 5) % 5 = 0.
  int next = (Fighter(player2).index + delta % count + count) % count;
  ShowFighter(player2, next);
  CharacterDB* record = RecordOf(player2);
  // An unlocked character is confirmed just by stepping onto it, and so is one without a record. A
  // locked one is only shown with its offers, and `cached` still points at the last confirmed
  // tile.
  if (!record || record->isUnlock) return Confirm(player2, next);
  ShowOffersOf(player2);
}

// Where the choice goes depends on the mode: player 1 always writes the profile, player 2 writes
// the manager's enemy in quick play and the profile for two players. In the other modes player 2's
// choice lives only in `cached`. Nothing is saved to storage here; UnlockShown does that after
// calling it.
void CompactView::Confirm(bool player2, int index) {
  const UICharacterElement* tile = Tile(index);
  Database* profile = Manager::database.get();
  if (!tile || !profile) return;
  if (!player2) {
    profile->idCharacter = tile->id;
  } else if (CurrentMode() == GameMode::QuickPlay) {
    if (Manager* m = Manager::Existing()) m->idCurEnemyStory = tile->id;
  } else if (CurrentMode() == GameMode::TwoPlayer) {
    profile->idCharacter2 = tile->id;
  }
  FighterRef(player2).cached = index;
  HideOffersOf(player2);
}

void CompactView::ShowOffersOf(bool player2) {
  CompactFighter& p = FighterRef(player2);
  const UICharacterElement* tile = Tile(p.index);
  const CharacterDB* record = RecordOf(player2);
  if (!tile || !record) return HideOffersOf(player2);
  // Player 2 can try a character only in the two-player mode, where that fighter is a person; the
  // other offers do not depend on the mode.
  bool tryShown = tile->haveTryVideo && (!player2 || CurrentMode() == GameMode::TwoPlayer);
  ShowObject(p.tryVideo, tryShown);
  ShowObject(p.coin, tile->haveUnlockCoin);
  ShowObject(p.gem, tile->haveUnlockGem);
  ShowObject(p.video, tile->haveUnlockVideo);
  ShowObject(p.lockImage, true);
  SetLabel(p.coinText, std::to_string(tile->priceCoin));
  SetLabel(p.gemText, std::to_string(tile->priceGem));
  SetLabel(p.videoText, VideoProgressLabel(record->countVideo, tile->priceVideo));
}

void CompactView::HideOffersOf(bool player2) {
  CompactFighter& p = FighterRef(player2);
  for (const auto* o : {&p.tryVideo, &p.coin, &p.gem, &p.video, &p.lockImage}) ShowObject(*o, false);
}

// --- unlocking (each fighter's buttons act on that fighter: the character it shows)

// Unlocks what the edited fighter shows and confirms it; the other fighter, when it shows the
// same character, gets it confirmed as well.
void CompactView::UnlockShown(bool player2) {
  CharacterDB* record = RecordOf(player2);
  if (!record) return;
  // Marked before Confirm, and saved once at the end, so a single save holds both the unlock and
  // the new choice.
  record->isUnlock = true;
  int index = Fighter(player2).index;
  if (UICharacterElement* tile = Tile(index)) tile->Unlock(false);
  Confirm(player2, index);
  if (Fighter(!player2).index == index) Confirm(!player2, index);
  SaveProfile();
}

void CompactView::Buy(bool player2, bool gems) {
  PlayClick(TypeSoundClick::ButtonCharacter);
  LogClick(gems ? "unlock_character_by_gem" : "oulock_character_by_coin");
  Edit(player2);
  const UICharacterElement* tile = Tile(Fighter(player2).index);
  CharacterDB* record = RecordOf(player2);
  Database* profile = Manager::database.get();
  // The unlocked check comes before any payment, so a second tap on the button cannot charge for
  // the same character again.
  if (!tile || !record || !profile || record->isUnlock) return;
  int price = gems ? tile->priceGem : tile->priceCoin;
  // Having exactly the price is enough: 300 coins against a price of 300 passes, 299 gives the
  // toast and changes nothing.
  if ((gems ? profile->Gem() : profile->Coin()) < price)
    return Toast(gems ? "toast_not_enough_gems" : "toast_not_enough_coins");
  UIMenuManager* menu = UIMenuManager::Instance();
  if (gems) menu->SetGem(-price);
  else menu->SetCoin(-price);
  UnlockShown(player2);
  if (gems) Orvane::Constant::LogGemFlow("unlock_character", "out", price);
  else Orvane::Constant::LogCoinFlow("unlock_character", "out", price);
}

void CompactView::ButtonUnlockCharacterByCoin(bool player2) { Buy(player2, false); }
void CompactView::ButtonUnlockCharacterByGem(bool player2) { Buy(player2, true); }

void CompactView::ButtonUnlockCharacterByVideo(bool player2) {
  PlayClick(TypeSoundClick::ButtonCharacter);
  LogClick("unlock_character_by_video");
  Edit(player2);
  const UICharacterElement* tile = Tile(Fighter(player2).index);
  AdsManager* ads = AdsManager::Existing();
  if (!tile || !ads) return;
  // The id is copied into the callback because the fighter may show another character by the time
  // the video ends.
  ads->ShowRewarded([this, player2, id = tile->id] { VideoWatched(player2, id); },
                    Constant::RA_UNLOCK_CHARACTER, *this);
}

// The video counts toward the character the fighter showed when it started, even if an arrow
// moved on meanwhile; the count is saved at once.
void CompactView::VideoWatched(bool player2, std::string id) {
  CharacterDB* record = CharacterRecord(id);
  int index = TileOf(id);
  const UICharacterElement* tile = Tile(index);
  if (!record || !tile || record->isUnlock) return;
  // The video just watched is counted before comparing. With a price of 3 and 2 already counted, 2
  // + 1 reaches 3 and unlocks; with 1 counted, the count becomes 2 and only the progress changes.
  if (record->countVideo + 1 >= tile->priceVideo) {
    // If the fighter has moved on, the character is unlocked and saved but not confirmed, so the
    // player's present choice is not replaced.
    if (Fighter(player2).index == index) return UnlockShown(player2);
    record->isUnlock = true;
    SaveProfile();
    return;
  }
  record->countVideo += 1;
  std::string progress = VideoProgressLabel(record->countVideo, tile->priceVideo);
  // Both fighters may show the same character, and they share its record, so each label showing it
  // is refreshed.
  for (bool p2 : {false, true})
    if (Fighter(p2).index == index) SetLabel(FighterRef(p2).videoText, progress);
  SaveProfile();
}

void CompactView::ButtonTryCharacter(bool player2) {
  PlayClick(TypeSoundClick::ButtonCharacter);
  LogClick("try_character)");
  Edit(player2);
  const UICharacterElement* tile = Tile(Fighter(player2).index);
  AdsManager* ads = AdsManager::Existing();
  if (!tile || !ads) return;
  ads->ShowRewarded(
      [this, player2, id = tile->id] {
        // Trying unlocks and confirms nothing: the id goes to the manager as a temporary
        // character, together with the side it is for, and must be set before the mode is started
        // below.
        Manager* m = Manager::Existing();
        if (!m) return;
        m->isTryCharacter = true;
        m->idTempCharacter = id;
        m->isTryPlayer1 = !player2;
        m->isTryCharacter1 = !player2;
        UIMenuManager* menu = UIMenuManager::Instance();
        // The mode is read when the video has ended, not when the button was tapped.
        switch (m->gameMode) {
          case GameMode::Survival: return menu->ButtonSurvivalMode();
          case GameMode::QuickPlay: return menu->ButtonQuickPlayMode();
          case GameMode::TwoPlayer: return menu->ButtonMultiplayMode();
          case GameMode::Story: return;
        }
      },
      Constant::RA_TRY_CHARACTER, *this);
}

}  // namespace game
