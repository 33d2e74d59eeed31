/*
 * Follows a stored profile through its life: created at the first start, loaded, extended or
 * replaced at later ones, and saved on request, at a pause and at quit. The profile and the
 * control scheme are static and outlive a Manager, while the preference store belongs to the
 * world's services. A restart is therefore played out by replacing the Manager and resetting the
 * statics in the same world.
 */
#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"
#include "game/core/constant.h"
#include "game/core/database_json.h"
#include "game/core/profile_rules.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

class ManagerProfile : public testing::CoreTest {
 protected:
  // A new run of the program over the same preference store.
  Manager* Restart(const Setting& setting = testing::SmallSetting()) {
    // The old manager has to be gone before the next one starts, and the frame after the destroy
    // gives it time to go. That frame has zero length, so it adds no play time.
    if (Manager* old = Manager::Existing()) world.Destroy(&old->gameObject());
    world.Frame(0.f);
    Manager::database.reset();
    GameParameter::controlVersion = ControlVersion::TwoHand;
    return StartManager(setting);
  }
  std::string Stored() { return prefs().GetString(Constant::DATABASE); }
};

// FirstTime is set along with the profile; later starts see it and load the stored text.
TEST_F(ManagerProfile, FirstStartCreatesAndStoresTheProfile) {
  StartManager();
  ASSERT_TRUE(Manager::database);
  EXPECT_EQ(prefs().GetInt("FirstTime"), 1);
  EXPECT_EQ(Stored(), DatabaseToJson(NewProfile(testing::SmallSetting())));
  EXPECT_TRUE(reports->reports.empty()) << "building a profile reports nothing";
}

// The scheme lives in GameParameter and is copied into the profile on saving, 0 for OneHand and 1
// for TwoHand. Restart sets TwoHand first, so finding OneHand afterwards proves that it was read
// from the store.
TEST_F(ManagerProfile, SecondRunLoadsTheSameTextButForTheControlScheme) {
  StartManager();
  GameParameter::controlVersion = ControlVersion::OneHand;
  Manager::Existing()->SaveData();
  std::string first = Stored();
  Restart();
  EXPECT_EQ(GameParameter::controlVersion, ControlVersion::OneHand) << "the scheme comes from the profile";
  GameParameter::controlVersion = ControlVersion::TwoHand;
  Manager::Existing()->SaveData();
  std::string second = Stored();
  // Stops the test if the key is absent, since replace would throw when given npos as its
  // position. The 11 below is the length of the searched text, so exactly one digit differs
  // between the saves.
  ASSERT_NE(first.find("\"control\":0"), std::string::npos);
  std::string expected = first;
  expected.replace(expected.find("\"control\":0"), 11, "\"control\":1");
  EXPECT_EQ(second, expected);
}

// GetCharacterByIndex returns a pointer to the live item, so writing through it changes what is
// saved. Indices follow the catalogue, and with three characters both 3 and -1 give nullptr.
TEST_F(ManagerProfile, UnlockThroughTheMapSurvivesAReload) {
  Manager* m = StartManager();
  m->GetCharacterByIndex(2)->isUnlock = true;  // char_c
  Manager::database->weapons[3].isUnlock = true;
  m->SaveData();
  Restart();
  EXPECT_TRUE(Manager::database->characters.Find("char_c")->isUnlock);
  EXPECT_TRUE(Manager::database->weapons[3].isUnlock);
  EXPECT_EQ(Manager::Existing()->GetCharacterByIndex(3), nullptr);
  EXPECT_EQ(Manager::Existing()->GetCharacterByIndex(-1), nullptr);
}

// Items new to the catalogue are added at the end and locked, while earlier unlocks stay. The
// weapon list and totalWeapon are raised together to keep the catalogue consistent.
TEST_F(ManagerProfile, LargerCatalogueGrowsTheStoredProfile) {
  StartManager();
  Manager::database->characters.Find("char_a")->isUnlock = true;
  Manager::Existing()->SaveData();
  Setting bigger = testing::SmallSetting();
  bigger.listIdCharacter.push_back("char_d");
  bigger.listIdWeapon.push_back("w5");
  bigger.totalWeapon = 5;
  bigger.listIdWing.push_back("g3");
  Restart(bigger);
  const Database& db = *Manager::database;
  ASSERT_EQ(db.tempDictionary.size(), 4u);
  EXPECT_EQ(db.tempDictionary[3].key, "char_d");
  EXPECT_FALSE(db.characters.Find("char_d")->isUnlock);
  EXPECT_TRUE(db.characters.Find("char_a")->isUnlock);
  EXPECT_EQ(db.weapons.size(), 5u);
  EXPECT_EQ(db.wings.size(), 3u);
}

// The first two of the four weapons start unlocked, so locked[0] and locked[1] correspond to
// weapons[2] and weapons[3]. Unlocking has to be done on the profile, as a change to this list
// does not reach it.
TEST_F(ManagerProfile, LockedWeaponsListIsACopyInCatalogueOrder) {
  Manager* m = StartManager();
  Manager::database->weapons[3].countVideo = 2;
  auto locked = m->GetListWeaponNotUnlock();
  ASSERT_EQ(locked.size(), 2u);
  EXPECT_EQ(locked[1].countVideo, 2);
  locked[0].isUnlock = true;
  EXPECT_FALSE(Manager::database->weapons[2].isUnlock);
}

struct DamagedCase {
  const char* name;
  // False leaves the key out of the store altogether, which is a different case from storing an
  // empty text.
  bool keepText;
  const char* text;
};

class DamagedProfile : public ManagerProfile, public ::testing::WithParamInterface<DamagedCase> {};

// FirstTime is already 1, so the start expects a stored profile and cannot pass as a first run.
// The backup key is taken in advance: the older text there must survive, and the new unreadable
// one goes under the same key with _2 added.
TEST_P(DamagedProfile, StartsANewProfileAndKeepsTheUnreadableText) {
  prefs().SetInt("FirstTime", 1);
  if (GetParam().keepText) prefs().SetString(Constant::DATABASE, GetParam().text);
  prefs().SetString(Manager::kUnreadableProfileKey, "an older one");
  ::testing::internal::CaptureStderr();
  StartManager();
  std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(Manager::database);
  EXPECT_EQ(Stored(), DatabaseToJson(NewProfile(testing::SmallSetting())));
  // One line break means one logged line per damaged start.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_EQ(prefs().GetString(Manager::kUnreadableProfileKey), "an older one");
  if (GetParam().keepText)
    EXPECT_EQ(prefs().GetString(std::string(Manager::kUnreadableProfileKey) + "_2"), GetParam().text);
  else
    EXPECT_FALSE(prefs().HasKey(std::string(Manager::kUnreadableProfileKey) + "_2"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedProfile,
                         ::testing::Values(DamagedCase{"Truncated", true, R"({"_coin":12,"weap)"},
                                           DamagedCase{"NotAnObject", true, "[1,2,3]"},
                                           DamagedCase{"Empty", true, ""},
                                           DamagedCase{"Missing", false, ""}),
                         rd::test_support::CaseName());

// The balances are raised to 0 without being booked. Going through SetCoin would count the rise as
// a gain and push the total far above 50.
TEST_F(ManagerProfile, NegativeStoredBalancesLoadAsZero) {
  prefs().SetInt("FirstTime", 1);
  prefs().SetString(Constant::DATABASE, R"({"_coin":-2147483648,"_gem":-3,"_totalCoin":50})");
  StartManager();
  EXPECT_EQ(Manager::database->Coin(), 0);
  EXPECT_EQ(Manager::database->Gem(), 0);
  EXPECT_EQ(Manager::database->TotalCoin(), 50);
}

// The manager exists but no profile has been loaded. Writing anything here could replace a good
// stored profile with an empty one.
TEST_F(ManagerProfile, SaveWithoutAProfileWritesNothing) {
  rd::GameObject* o = world.CreateObject("m");
  Manager* m = o->AddComponent<Manager>();
  m->SaveData();
  EXPECT_FALSE(prefs().HasKey(Constant::DATABASE));
}

// Only whole seconds are booked, and the rest waits: 2.5 s books 2 and carries 0.5. The 30 s in
// the background do not count, so 0.6 s after the resume makes 1.1 s, which books 1 more for a
// total of 3.
TEST_F(ManagerProfile, PauseBooksWholeSecondsBeforeSavingAndCarriesTheFraction) {
  Manager* m = StartManager();
  EnterScene("GamePlay");
  // Marks the start of the level by hand, so the level time is counted from this moment.
  m->lastTimePlayLevel = world.time().unscaledTime;
  Run(2.5f, 0.1f);
  world.SendApplicationPause(true);
  EXPECT_EQ(Manager::database->TimePlay(), 2);
  EXPECT_EQ(Manager::database->TimePlayLevel(), 2);
  auto stored = DatabaseFromJson(Stored());
  EXPECT_EQ(stored->_timePlay, 2) << "the booked time is in the save made at the pause";
  Run(30.f, 0.1f);  // in the background
  world.SendApplicationPause(true);
  world.SendApplicationPause(false);
  Run(0.6f, 0.1f);  // 0.5 carried + 0.6
  world.SendApplicationPause(true);
  EXPECT_EQ(Manager::database->TimePlay(), 3);
  EXPECT_EQ(Manager::database->TimePlayLevel(), 3);
}

// Level time grows only during play, so it stays 0 in the menu. The extra 0.05 s keeps rounding in
// the summed frames from ending just short of 3 s.
TEST_F(ManagerProfile, PauseInTheMenuAddsPlayTimeOnly) {
  StartManager();
  EnterScene("Menu1");
  Run(3.05f, 0.05f);
  world.SendApplicationPause(true);
  EXPECT_EQ(Manager::database->TimePlay(), 3);
  EXPECT_EQ(Manager::database->TimePlayLevel(), 0);
}

// The gem change is never saved explicitly; finding it in the store together with the 4 s shows
// that quitting books the time first and then writes the profile.
TEST_F(ManagerProfile, QuitBooksPlayTimeAndSaves) {
  StartManager();
  Run(4.05f, 0.05f);
  Manager::database->SetGem(42);
  world.SendApplicationQuit();
  auto stored = DatabaseFromJson(Stored());
  EXPECT_EQ(stored->_gem, 42);
  EXPECT_EQ(stored->_timePlay, 4);
}

}  // namespace
}  // namespace game
