// The weapon hand-out rules: random picks from the right pools, the try-once weapon, the series
// cache and the survival write-back.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/database.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"
#include "game/weapons/weapon_selection.h"

namespace game {
namespace {

// Two numberings meet here: the profile and the Choose fields count from 0, while the
// configuration and the final weapons count from 1, with 0 in the configuration asking for a
// random pick. Index 3 is weapon 4.
class WeaponSelection : public ::testing::Test {
 protected:
  WeaponSelection() {
    Manager::database.reset();
    manager = world.CreateObject("Manager")->AddComponent<Manager>();
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    profile.weapons.resize(40);
    for (int i : {1, 3, 35}) profile.weapons[i].isUnlock = true;  // weapons 2, 4 and 36
  }

  // A pick also writes to the configuration and the manager, so a test that picks repeatedly must
  // set its inputs again where they matter.
  WeaponPicks Pick() { return ChooseWeapons(*config, manager, &profile, rd::Services::Of(world).random()); }

  // Every index drawn for one side over many fights.
  std::set<int> Draws(bool blue) {
    // Enough draws to see a whole pool: if all 30 indices are equally likely, the chance of
    // missing any one of them in 400 draws is about 4 in 100,000.
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(blue ? Pick().Choose1 : Pick().Choose2);
    return seen;
  }

  rd::World world;
  Manager* manager = nullptr;
  GameManager* config = nullptr;
  Database profile;
};

TEST_F(WeaponSelection, RandomPicksComeFromTheRightPool) {
  struct Case {
    GameMode mode;
    bool blue;
    std::set<int> pool;
  } cases[] = {
      {GameMode::QuickPlay, true, {1, 3, 35}},
      {GameMode::TwoPlayer, false, {1, 3, 35}},
      {GameMode::Story, false, {}},  // any of the first 30, locked or not
  };
  // Index 35 is unlocked but lies outside 0 to 29, so the story case also proves that owning a
  // weapon does not add it to the computer's pool.
  for (int i = 0; i < 30; ++i) cases[2].pool.insert(i);
  for (const Case& c : cases) {
    manager->gameMode = c.mode;
    EXPECT_EQ(Draws(c.blue), c.pool) << static_cast<int>(c.mode) << (c.blue ? " blue" : " red");
  }
}

TEST_F(WeaponSelection, TheSameRandomWeaponOnlyWhenBothSidesAreRandomAgainstTheComputer) {
  struct Case {
    GameMode mode;
    int weaponB;
    bool alwaysSame;
  } cases[] = {{GameMode::Story, 0, true}, {GameMode::TwoPlayer, 0, false}, {GameMode::Story, 4, false}};
  config->RandomSameWeapon = true;
  for (const Case& c : cases) {
    manager->gameMode = c.mode;
    config->weaponB = c.weaponB;
    bool allSame = true;
    for (int i = 0; i < 100; ++i) {
      WeaponPicks p = Pick();
      // Red is compared with blue's drawn index, or with blue's configured weapon turned into an
      // index: weapon 4 is index 3. Where the sides are independent, one differing pick in 100 is
      // enough to make this false.
      allSame = allSame && p.Choose2 == (c.weaponB ? c.weaponB - 1 : p.Choose1);
    }
    EXPECT_EQ(allSame, c.alwaysSame) << static_cast<int>(c.mode) << " weaponB " << c.weaponB;
  }
}

TEST_F(WeaponSelection, ATriedWeaponOverridesTheSidesWeaponForThatFight) {
  struct Case {
    bool player1;
    GameMode mode;
    int blue, red, weaponBAfter;
    bool stillTrying;
  } cases[] = {
      {true, GameMode::Story, 9, 3, 9, true},
      {false, GameMode::Story, 5, 9, 5, true},
      {true, GameMode::Survival, 9, 3, 2, false},  // the profile's weapon comes back right after
  };
  // The configured pair is 5 and 3 and the tried weapon is 9, which replaces only the trying
  // side's number. In survival the fight still gets 9, but the configuration is then set to the
  // profile's 2 and the trial ends.
  for (const Case& c : cases) {
    config->weaponB = 5;
    config->weaponR = 3;
    profile.idWeaponGameplay = 2;
    manager->gameMode = c.mode;
    manager->isTryWeapon = true;
    manager->isTryPlayer1 = c.player1;
    manager->idTempWeapon = 9;
    WeaponPicks p = Pick();
    EXPECT_EQ(p.blueWeapon, c.blue);
    EXPECT_EQ(p.redWeapon, c.red);
    EXPECT_EQ(config->weaponB, c.weaponBAfter);
    EXPECT_EQ(manager->isTryWeapon, c.stillTrying);
  }
}

// Player 2 of a two-player match fights only with an owned weapon or the one player 2 is trying,
// whatever a computer opponent left in the configuration.
TEST_F(WeaponSelection, PlayerTwoFightsWithAnOwnedOrTriedWeapon) {
  struct Case {
    const char* name;
    GameMode mode;
    int configured, stored;
    bool player2Tries;
    std::set<int> shown;  // the red weapon numbers the fight may show
  } cases[] = {
      {"owned stays", GameMode::TwoPlayer, 4, 2, false, {4}},
      {"locked gives way to the stored pick", GameMode::TwoPlayer, 9, 36, false, {36}},
      {"locked, stored locked too: random owned", GameMode::TwoPlayer, 9, 7, false, {2, 4, 36}},
      {"locked but tried", GameMode::TwoPlayer, 9, 2, true, {9}},
      {"the computer may hold any weapon", GameMode::Story, 9, 2, false, {9}},
  };
  // The owned numbers are 2, 4 and 36. A configured 9 is locked, so the stored 36 is used; if the
  // stored one is 7, also locked, the pick is drawn from the owned three.
  for (const Case& c : cases) {
    manager->gameMode = c.mode;
    manager->isTryWeapon = c.player2Tries;
    manager->isTryPlayer1 = false;
    manager->idTempWeapon = 9;
    profile.idWeaponGameplay2 = c.stored;
    std::set<int> shown;
    for (int i = 0; i < 100; ++i) {
      // Set again before each pick, so that a replacement written back by one pick cannot pass for
      // the configured weapon in the next.
      config->weaponR = c.configured;
      shown.insert(Pick().redWeapon);
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

// The first fight, curBo 0, draws the opponent's index and caches it; later fights must reuse it.
// The loop counts with the manager's own field so that each pick sees the fight number, and the
// shown weapon is the cached index plus 1.
TEST_F(WeaponSelection, AQuickPlaySeriesKeepsTheOpponentsFirstWeapon) {
  manager->gameMode = GameMode::QuickPlay;
  manager->curBo = 0;
  WeaponPicks first = Pick();
  EXPECT_EQ(manager->cacheWeaponOnline, first.Choose2);
  EXPECT_EQ(first.indexWeaponEnemy, first.Choose2);
  for (manager->curBo = 1; manager->curBo < 3; ++manager->curBo)
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Pick().redWeapon, first.Choose2 + 1);
}

// With nothing unlocked, or no profile at all, the pool falls back to index 0 instead of being
// empty. Of 40 weapons, number 40 is still valid while 45 is past the end and becomes 0; neither
// case draws at random, so Choose1 stays at kNoPick.
TEST_F(WeaponSelection, EdgesOfTheCatalogue) {
  profile.weapons.assign(40, CharacterDB(false));
  EXPECT_EQ(Draws(true), std::set<int>{0});  // nothing unlocked: weapon 1
  EXPECT_EQ(UnlockedWeaponIndices(nullptr), std::vector<int>{0});
  config->weaponB = 45;
  config->weaponR = 40;
  WeaponPicks p = Pick();
  EXPECT_EQ(p.blueWeapon, 0);  // bare hands
  EXPECT_EQ(p.redWeapon, 40);
  EXPECT_EQ(p.Choose1, WeaponPicks::kNoPick);
}

}  // namespace
}  // namespace game
