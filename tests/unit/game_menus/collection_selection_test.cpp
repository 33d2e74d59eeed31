// Choosing and showing items on the collection screen, and going back to the confirmed choices.
#include "tests/unit/game_menus/collection_fixture.h"

#include "game/strings_sound/resource_manager.h"

namespace game::testing {
namespace {

using CollectionSelection = CollectionTest;

// Nothing is tapped here, so each value must come from the stored profile while the screen starts
// up. Lock marks follow the profile too, except that wing tile 0 stands for no wing and has
// nothing to unlock.
TEST_F(CollectionSelection, StartShowsTheStoredChoices) {
  EXPECT_EQ(Skin(), "Char/char_a");
  EXPECT_EQ(screen->characters.textCharacterName->text, "Alpha");
  EXPECT_TRUE(Selected(screen->characters.charactersData[0].get()));
  EXPECT_EQ(screen->weapons.textWeaponName->text, "Sword");
  EXPECT_EQ(screen->animatorCharacter->animationName(), "Weapon/A");
  EXPECT_EQ(screen->wings.textWingName->text, "No Wing");
  EXPECT_TRUE(Locked(screen->characters.charactersData[1].get()));
  EXPECT_FALSE(Locked(screen->weapons.weaponsData[1].get()));
  EXPECT_TRUE(Locked(screen->wings.wingData[1].get()));
  EXPECT_FALSE(Locked(screen->wings.wingData[0].get()));
}

// Picking a locked item is only a preview: the skin and the offers change, but the stored id stays
// char_a throughout. Opening another tab drops the preview and redraws the stored character.
TEST_F(CollectionSelection, ALockedPickShowsItsOffersAndGoesBackOnTabChange) {
  screen->characters.ButtonSelectCharacter(2);
  EXPECT_EQ(Skin(), "Char/char_c");
  EXPECT_TRUE(Shown(screen->characters.buttonUnlockCoin));
  EXPECT_EQ(db().idCharacter, "char_a");
  screen->ButtonOpenWeapon();
  EXPECT_EQ(Skin(), "Char/char_a");
  EXPECT_EQ(screen->characters.textCharacterName->text, "Alpha");
  EXPECT_FALSE(Shown(screen->characters.buttonUnlockCoin));
  EXPECT_EQ(db().idCharacter, "char_a");
}

TEST_F(CollectionSelection, TheRandomWeaponStoresZeroForTheEditedPlayerOnly) {
  screen->weapons.ButtonSelectRandomWeapon();
  EXPECT_EQ(db().idWeaponGameplay, 0);
  EXPECT_EQ(config->weaponB, 0);
  EXPECT_TRUE(manager->isRandomWeapon);
  EXPECT_EQ(screen->weapons.textWeaponName->text, "Random Weapon");
  EXPECT_EQ(screen->animatorCharacter->animationName(), "Idle/Idle");
  // The random weapon is not one of the tiles in weaponsData, so choosing it must also clear the
  // mark on the sword's tile.
  EXPECT_FALSE(Selected(screen->weapons.weaponsData[0].get()));
  // The profile keeps the weapon the tiles go back to.
  screen->ButtonOpenCharacter();
  EXPECT_EQ(screen->weapons.textWeaponName->text, "Random Weapon");

  // Gameplay ids are the tile index plus one, because 0 means random; tile 1 therefore stores 2.
  // Giving player one a non-zero weapon first shows that player two's random pick writes only
  // idWeaponGameplay2 and weaponR.
  screen->weapons.ButtonSelectWeapon(1);
  screen->ButtonOpen2Player();
  screen->SelectPlayer(false);
  screen->weapons.ButtonSelectRandomWeapon();
  EXPECT_EQ(db().idWeaponGameplay2, 0);
  EXPECT_EQ(config->weaponR, 0);
  EXPECT_EQ(db().idWeaponGameplay, 2);
  EXPECT_EQ(config->weaponB, 2);
}

TEST_F(CollectionSelection, SwitchingPlayersShowsEachOnesConfirmedPicks) {
  screen->ButtonOpen2Player();
  EXPECT_EQ(manager->gameMode, GameMode::TwoPlayer);
  EXPECT_FALSE(Shown(screen->buttonInfo));
  // The argument is true for player one and false for player two.
  screen->SelectPlayer(false);
  screen->weapons.ButtonSelectWeapon(1);
  screen->SelectPlayer(true);
  EXPECT_EQ(screen->weapons.textWeaponName->text, "Sword");
  EXPECT_TRUE(Selected(screen->weapons.weaponsData[0].get()));
  EXPECT_FALSE(Selected(screen->weapons.weaponsData[1].get()));
  screen->SelectPlayer(false);
  EXPECT_EQ(screen->weapons.textWeaponName->text, "Hammer");
  EXPECT_TRUE(Selected(screen->weapons.weaponsData[1].get()));
  EXPECT_FALSE(Selected(screen->weapons.weaponsData[0].get()));
  // Closing two-player mode returns the editing to player one but keeps what player two confirmed.
  screen->ButtonClose2Player();
  EXPECT_FALSE(screen->selectedPlayer2);
  EXPECT_TRUE(Shown(screen->buttonInfo));
  // idWeapon and idWeapon2 hold the plain tile index, unlike the gameplay ids: the hammer is 1
  // here, the sword 0.
  EXPECT_EQ(db().idWeapon2, 1);
  EXPECT_EQ(db().idWeapon, 0);
}

TEST_F(CollectionSelection, NoWingClearsTheStoredWingAndThePreview) {
  // Wing tile n belongs to wings[n - 1], so this unlocks tile 1. Without it the pick would be a
  // preview and idWing1 would stay 0.
  db().wings[0].isUnlock = true;
  screen->wings.ButtonSelectWing(1);
  EXPECT_EQ(db().idWing1, 1);
  EXPECT_EQ(screen->playerSkin->wing, "wing_1");
  screen->wings.ButtonSelectWingDefault();
  EXPECT_EQ(db().idWing1, 0);
  EXPECT_EQ(screen->playerSkin->wing, "");
  EXPECT_TRUE(Selected(screen->wings.wingData[0].get()));
  EXPECT_FALSE(Selected(screen->wings.wingData[1].get()));
}

// A stored character no tile shows, and profile lists shorter than the tiles.
TEST_F(CollectionSelection, StoredChoicesWithoutTilesAndShortListsFallBackQuietly) {
  // The fixture has already built a screen from a complete profile. That one is switched off, and
  // BuildScreen has to start from the damaged profile.
  root->SetActive(false);
  db().idCharacter = "char_gone";
  db().weapons.resize(2);
  db().wings.resize(1);
  BuildScreen();
  EXPECT_EQ(screen->characters.cacheIndexLastSelectCharacter, 0);
  EXPECT_EQ(Skin(), "Char/char_a");
  // With two weapon records left, tile 3 has none. It offers no purchase, and the unlock tap
  // leaves the 500 coins untouched.
  screen->weapons.ButtonSelectWeapon(3);
  EXPECT_FALSE(Shown(screen->weapons.buttonUnlockCoinWeapon));
  screen->ButtonUnlockWeaponByCoin();
  EXPECT_EQ(db().Coin(), 500);
  // Wing tile 3 would need wings[2], but only wings[0] remains; a tile without a record shows
  // neither an offer nor a lock.
  screen->wings.ButtonSelectWing(3);
  EXPECT_FALSE(Shown(screen->wings.buttonUnlockGemWing));
  EXPECT_FALSE(Locked(screen->wings.wingData[3].get()));
}

// The labels read the string table in the chosen language; the fixture's own tiles (no entry in
// the table) keep showing the screen's names, as every test above expects.
TEST_F(CollectionSelection, NameLabelsReadTheChosenLanguage) {
  ResourceManager::SetLanguageOverride("fr");
  ResourceManager::Reload();
  // This id has an entry in the string table, while tile 1 keeps char_b, which has none and falls
  // back to Bravo.
  screen->characters.charactersData[2]->id = "char_knight";
  screen->characters.ButtonSelectCharacter(2);
  EXPECT_EQ(screen->characters.textCharacterName->text, "Sire Clank");
  screen->characters.ButtonSelectCharacter(1);
  EXPECT_EQ(screen->characters.textCharacterName->text, "Bravo");
  screen->weapons.ButtonSelectWeapon(1);
  EXPECT_EQ(screen->weapons.textWeaponName->text, "Marteau");
  screen->wings.ButtonSelectWing(2);
  EXPECT_EQ(screen->wings.textWingName->text, "Ailes de phénix");
  // The language is set through static calls and would outlast this fixture, so it is put back for
  // the tests that follow.
  ResourceManager::SetLanguageOverride("");
  ResourceManager::Reload();
}

}  // namespace
}  // namespace game::testing
