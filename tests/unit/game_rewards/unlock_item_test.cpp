// "Unlock with its tile and save": the record, the tile's marks and the stored profile.
#include "game/rewards/unlock_item.h"

#include <gtest/gtest.h>

#include "tests/unit/game_menus/collection_fixture.h"

namespace game::testing {
namespace {

using UnlockItemTest = CollectionTest;

// The field wasLocked is also the expected return value: unlocking reports true only when the item
// was locked before the call.
struct UnlockCase {
  const char* name;
  CollectionItem item;
  bool wasLocked;
  const char* storedPointer;  // the record's unlock flag in the stored profile
};

TEST_F(UnlockItemTest, UnlocksTheRecordAndTileAndStoresTheProfile) {
  const UnlockCase cases[] = {
      {"locked character", CharacterItem("char_b"), true, "/tempDictionary/1/value/isUnlock"},
      {"owned character", CharacterItem("char_a"), false, "/tempDictionary/0/value/isUnlock"},
      {"locked weapon", WeaponItem(3), true, "/weapons/3/isUnlock"},
      {"owned weapon", WeaponItem(0), false, "/weapons/0/isUnlock"},
      {"locked wing", WingItem(2), true, "/wings/1/isUnlock"},
  };
  for (const auto& c : cases) {
    // Clearing the store before each case means the flag read back below was written by this very
    // call, also for an item that was already owned.
    rd::Services::Of(world).prefs().DeleteAll();
    EXPECT_EQ(UnlockWithTileAndSave(c.item), c.wasLocked) << c.name;
    // The fallback of false makes a missing profile or record fail the check. Wing item 2 is
    // stored at index 1, while its tile further down sits at index 2.
    EXPECT_EQ(Stored().value(nlohmann::json::json_pointer(c.storedPointer), false), true) << c.name;
  }
  EXPECT_FALSE(Locked(screen->characters.charactersData[1].live()));
  EXPECT_FALSE(Locked(screen->weapons.weaponsData[3].live()));
  EXPECT_FALSE(Locked(screen->wings.wingData[2].live()));
  EXPECT_TRUE(Locked(screen->weapons.weaponsData[2].live())) << "only the rewarded tile changes";
  EXPECT_FALSE(db().weapons[2].isUnlock);
}

// Weapon 2 is unlocked while its tile is selected and weapon 3 while its tile is not, so both
// states of the mark have to survive an unlock.
TEST_F(UnlockItemTest, TheTileKeepsItsSelectedMarkAndTheChoiceStays) {
  UIWeaponElement* looked = screen->weapons.weaponsData[2].live();
  looked->Selected(true);  // the player is looking at it
  int chosen = db().idWeapon;
  // The store is emptied here so that the last check can tell whether either unlock wrote the
  // profile.
  rd::Services::Of(world).prefs().DeleteAll();
  ASSERT_TRUE(UnlockWithTile(WeaponItem(2)));
  ASSERT_TRUE(UnlockWithTile(WeaponItem(3)));
  EXPECT_TRUE(Selected(looked));
  EXPECT_FALSE(Selected(screen->weapons.weaponsData[3].live()));
  EXPECT_EQ(db().idWeapon, chosen) << "a reward is not made the player's choice";
  EXPECT_FALSE(rd::Services::Of(world).prefs().HasKey(Constant::DATABASE)) << "UnlockWithTile alone stores nothing";
}

TEST_F(UnlockItemTest, AnItemWithoutARecordChangesNothingButStillSaves) {
  // The changed coin count marks the save: finding 1234 in the store proves that the profile was
  // written although no item was unlocked.
  db()._coin = 1234;
  // Weapon 4 is one past the last of the four records, and wing item 0 has no record because wing
  // items count from 1.
  const CollectionItem missing[] = {CharacterItem("char_x"), WeaponItem(4), WeaponItem(-1), WingItem(0), WingItem(5)};
  for (const auto& item : missing) EXPECT_FALSE(UnlockWithTileAndSave(item));
  EXPECT_EQ(Stored().value("_coin", 0), 1234);
  // Still four weapons, so an index past the end has not added a record.
  EXPECT_EQ(Stored()["weapons"].size(), 4u);
}

// With the screen's root destroyed there is no tile to update, yet the unlock must still report
// true and reach the stored profile.
TEST_F(UnlockItemTest, WithoutACollectionScreenOnlyTheRecordChanges) {
  world.Destroy(root);
  Frame();
  EXPECT_TRUE(UnlockWithTileAndSave(CharacterItem("char_c")));
  EXPECT_EQ(Stored().value(nlohmann::json::json_pointer("/tempDictionary/2/value/isUnlock"), false), true);
}

}  // namespace
}  // namespace game::testing
