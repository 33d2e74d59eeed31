// Unlocking from the collection screen: by videos, coins and gems, for either player.
#include "tests/unit/game_menus/collection_fixture.h"

namespace game::testing {
namespace {

using CollectionUnlock = CollectionTest;

TEST_F(CollectionUnlock, EachWatchedVideoCountsAndTheLastUnlocksAndConfirms) {
  screen->characters.ButtonSelectCharacter(1);  // char_b: three videos
  ASSERT_EQ(screen->characters.textUnlockVideo->text, "0/3");
  struct Step {
    const char* label;
    int count;
    bool unlocked;
  };
  // The third video unlocks the character instead of being counted, so the label and the stored
  // count both stay at 2 in the last step.
  for (Step step : {Step{"1/3", 1, false}, Step{"2/3", 2, false}, Step{"2/3", 2, true}}) {
    screen->ButtonUnlockCharacterByVideo();
    // The tap only starts the video; the count changes when the bridge reports that it was watched
    // to the end.
    bridge->Finish();
    const CharacterDB& record = *db().characters.Find("char_b");
    EXPECT_EQ(screen->characters.textUnlockVideo->text, step.label);
    EXPECT_EQ(record.isUnlock, step.unlocked) << step.label;
    // Each count is stored at once, not only with the next profile save.
    EXPECT_EQ(Stored()["tempDictionary"][1]["value"]["countVideo"], step.count) << step.label;
  }
  EXPECT_EQ(db().idCharacter, "char_b");
  EXPECT_FALSE(Shown(screen->characters.buttonUnlockVideo));
  EXPECT_FALSE(Locked(screen->characters.charactersData[1].get()));
}

// Close ends the video without a reward, the counterpart of Finish in the test above.
TEST_F(CollectionUnlock, AVideoClosedEarlyCountsNothing) {
  screen->weapons.ButtonSelectWeapon(2);
  screen->ButtonUnlockWeaponByVideo();
  bridge->Close();
  EXPECT_EQ(db().weapons[2].countVideo, 0);
  EXPECT_EQ(screen->weapons.textUnlockVideoWeapon->text, "0/3");
}

TEST_F(CollectionUnlock, CoinsAndGemsPayExactlyOrSayWhatIsShort) {
  struct Case {
    bool gems;
    int have;
    int price;
    bool unlocked;
    int left;
    std::vector<std::string> toasts;
  };
  // Each currency is tried at the exact price and one below it. 300 coins for a price of 300 buys
  // and leaves 0; 299 buys nothing, keeps 299 and adds one toast.
  for (const Case& c : {Case{false, 300, 300, true, 0, {}}, Case{false, 299, 300, false, 299, {"Not enough coins!"}},
                        Case{true, 5, 5, true, 0, {}}, Case{true, 4, 5, false, 4, {"Not enough gems!"}}}) {
    // A fresh profile locks weapon 3 again, since an earlier row may have bought it. The balance
    // is set afterwards so that it is not overwritten.
    MakeProfile();
    (c.gems ? db()._gem : db()._coin) = c.have;
    // Toasts pile up over the rows, so only those added after this point are compared.
    size_t toastsBefore = toasts().size();
    screen->weapons.ButtonSelectWeapon(3);
    if (c.gems) screen->ButtonUnlockWeaponByGem();
    else screen->ButtonUnlockWeaponByCoin();
    std::string what = (c.gems ? "gems " : "coins ") + std::to_string(c.have);
    EXPECT_EQ(db().weapons[3].isUnlock, c.unlocked) << what;
    EXPECT_EQ(c.gems ? db().Gem() : db().Coin(), c.left) << what;
    EXPECT_EQ(std::vector<std::string>(toasts().begin() + static_cast<long>(toastsBefore), toasts().end()), c.toasts) << what;
    // Tile 3 has gameplay id 4; a refused purchase leaves the sword's id, 1.
    EXPECT_EQ(db().idWeaponGameplay, c.unlocked ? 4 : 1) << what;
    EXPECT_EQ(config->weaponB, c.unlocked ? 4 : 1) << what;
    // Confirming the owned sword sets weaponB back to 1. After a row that bought the hammer's
    // neighbour it holds 4, and the next, refused row expects 1.
    screen->weapons.ButtonSelectWeapon(0);
  }
}

TEST_F(CollectionUnlock, ASecondTapOnABoughtItemChargesNothing) {
  screen->characters.ButtonSelectCharacter(2);
  screen->ButtonUnlockCharacterByCoin();
  screen->ButtonUnlockCharacterByCoin();
  // 500 coins less one price of 300 leaves 200, in memory and in the stored profile alike.
  EXPECT_EQ(db().Coin(), 200);
  EXPECT_TRUE(db().characters.Find("char_c")->isUnlock);
  EXPECT_EQ(Stored()["_coin"], 200);
}

TEST_F(CollectionUnlock, UnlockingForPlayerTwoLeavesPlayerOneAlone) {
  screen->ButtonOpen2Player();
  screen->SelectPlayer(false);
  screen->weapons.ButtonSelectWeapon(3);
  screen->ButtonUnlockWeaponByCoin();
  // The tile index 3 and the gameplay id 4 both go to player two's fields, and the checks below
  // show player one's still at 0 and 1.
  EXPECT_EQ(db().idWeapon2, 3);
  EXPECT_EQ(db().idWeaponGameplay2, 4);
  EXPECT_EQ(config->weaponR, 4);
  EXPECT_EQ(db().idWeapon, 0);
  EXPECT_EQ(db().idWeaponGameplay, 1);
  EXPECT_EQ(config->weaponB, 1);

  screen->characters.ButtonSelectCharacter(1);
  screen->ButtonUnlockCharacterByVideo();
  // The first video was started before the loop. Each pass finishes one and starts the next,
  // except the last, because the third finish has already unlocked char_b.
  for (int i = 0; i < 3; ++i) {
    bridge->Finish();
    if (i < 2) screen->ButtonUnlockCharacterByVideo();
  }
  EXPECT_EQ(db().idCharacter2, "char_b");
  EXPECT_EQ(db().idCharacter, "char_a");
}

TEST_F(CollectionUnlock, TheLastWingAndWingsPastItOfferNothing) {
  screen->wings.ButtonSelectWing(4);
  EXPECT_FALSE(Shown(screen->wings.buttonUnlockGemWing));
  EXPECT_FALSE(Shown(screen->wings.buttonUnlockVideoWing));
  screen->wings.ButtonSelectWing(2);
  EXPECT_TRUE(Shown(screen->wings.buttonUnlockGemWing));
  // Index 5 is past the wings on offer: it only raises the toast, and the selection stays on wing
  // 2.
  screen->wings.ButtonSelectWing(5);
  EXPECT_EQ(toasts().back(), "Coming Soon!");
  EXPECT_EQ(screen->wings.indexWing, 2);
  EXPECT_EQ(db().idWing1, 0);  // locked wing 2 is shown, never stored
}

TEST_F(CollectionUnlock, AnOfflineQuickPlayTryKeepsTheVideo) {
  // Without a connection the tap must not ask for a video at all, nor start the try.
  system->SetReachable(false);
  screen->weapons.ButtonSelectWeapon(3);
  screen->ButtonTryWeapon();
  EXPECT_TRUE(bridge->shownVideos.empty());
  EXPECT_FALSE(manager->isTryWeapon);

  system->SetReachable(true);
  screen->ButtonTryWeapon();
  // Stops the test if no video was requested, since Finish below needs one to complete.
  ASSERT_EQ(bridge->shownVideos.size(), 1u);
  bridge->Finish();
  EXPECT_TRUE(manager->isTryWeapon);
  // The try lends gameplay id 4, which is tile 3 plus one, and leaves the weapon locked in the
  // profile.
  EXPECT_EQ(manager->idTempWeapon, 4);
  EXPECT_TRUE(manager->isTryPlayer1);
  EXPECT_FALSE(db().weapons[3].isUnlock);
}

}  // namespace
}  // namespace game::testing
