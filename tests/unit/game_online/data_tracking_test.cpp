/*
 * Checks the record of what the player has played: how one play is counted, how the record is
 * written as JSON and read back, and how the store keeps it in the preferences. The first three
 * tests work on plain values; the TrackingStore tests run on the preferences of CoreTest. The
 * store holds one shared record behind static calls, so a test first loads it with
 * ReadDataTracking, directly or through the manager's hook, and only then counts or checks.
 */
#include <gtest/gtest.h>

#include "game/online/data_tracking.h"
#include "game/online/data_tracking_store.h"
#include "tests/unit/game_core/core_fixture.h"

namespace game::testing {
namespace {

TEST(MostPlayed, TiesGoToTheHighestIndex) {
  struct Case {
    std::vector<int> counts;
    int index;
  };
  // In {3, 5, 5, 1} the indexes 1 and 2 tie at 5 and the later one wins. A record of zeros
  // therefore names the last entry, while an empty list gives 0, which is not a usable index into
  // it.
  const Case cases[] = {{{3, 5, 5, 1}, 2}, {{4, 4}, 1}, {{7, 2}, 0}, {{0, 0, 0}, 2}, {{9}, 0}, {{}, 0}};
  for (const Case& c : cases) EXPECT_EQ(GetIndexMaxOfList(c.counts), c.index) << ::testing::PrintToString(c.counts);
}

TEST(Counting, TheLastMatchingIdCountsAndStrangersCountAsTheFirst) {
  // The same id stands at 0 and 2, so a count at index 2 shows that the last match wins. An id not
  // in the list is counted at index 0.
  const std::vector<std::string> ids = {"char_captain", "char_x", "char_captain"};
  struct Case {
    const char* id;
    int weapon;
    std::vector<int> characters, weapons;
  };
  const Case cases[] = {
      {"char_captain", 1, {0, 0, 1}, {0, 1}},
      {"char_x", 0, {0, 1, 0}, {1, 0}},
      {"char_unknown", 1, {1, 0, 0}, {0, 1}},
      {"char_x", 2, {0, 1, 0}, {0, 0}},   // a weapon index beyond the list counts nothing for it
      {"char_x", -1, {0, 1, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + std::string(" ") + std::to_string(c.weapon));
    DataTracking t;
    // Gives the record three character and two weapon counters; weapon index 2 is then the first
    // one out of range.
    t.GrowTo(3, 2);
    t.CountPlay(ids, c.id, c.weapon);
    EXPECT_EQ(t.characters, c.characters);
    EXPECT_EQ(t.weapon, c.weapons);
  }
}

TEST(StoredForm, KeysInOrderAndReadByName) {
  DataTracking t{4, 2, 7, 3, {5, 0, 4, 0}, {9, 0, 0}};
  EXPECT_EQ(DataTrackingToJson(t),
            R"({"maxRound":4,"totalSurvival":2,"total":7,"totalWin":3,"characters":[5,0,4,0],"weapon":[9,0,0]})");
  // Fields are found by name: unknown ones are passed over and absent ones keep zero or an empty
  // list.
  auto read = DataTrackingFromJson(R"({"weapon":[1,2],"total":5,"other":"x"})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->total, 5);
  EXPECT_EQ(read->maxRound, 0);
  EXPECT_EQ(read->weapon, (std::vector<int>{1, 2}));
  EXPECT_TRUE(read->characters.empty());
  // A wrong type anywhere, even in one list element, refuses the whole record, so no half-read
  // counts get through.
  for (const char* bad : {"", "[1]", "{\"total\":\"7\"}", "{\"weapon\":[1,\"a\"]}", "{\"characters\":3}"})
    EXPECT_FALSE(DataTrackingFromJson(bad)) << bad;
}

class TrackingStore : public CoreTest {
 protected:
  Setting setting = SmallSetting();
  // A reference to the store's shared record, so a test can change it in place.
  DataTracking& record() { return DataTrackingStore::dataTracking(); }
};

TEST_F(TrackingStore, ANewInstallStoresZeroCountsForEveryCharacterAndWeapon) {
  DataTrackingStore::ReadDataTracking(prefs(), setting);
  EXPECT_EQ(prefs().GetString(Manager::jsonTracking),
            R"({"maxRound":0,"totalSurvival":0,"total":0,"totalWin":0,"characters":[0,0,0],"weapon":[0,0,0,0]})");
}

TEST_F(TrackingStore, AGameUpdateGrowsTheListsAndKeepsTheCounts) {
  // The setting has three characters and four weapons: the one stored character count is padded to
  // three, and the six weapon counts stay six.
  prefs().SetString(Manager::jsonTracking, R"({"total":3,"characters":[2],"weapon":[1,0,0,0,0,6]})");
  DataTrackingStore::ReadDataTracking(prefs(), setting);
  EXPECT_EQ(record().total, 3);
  EXPECT_EQ(record().characters, (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(record().weapon, (std::vector<int>{1, 0, 0, 0, 0, 6})) << "never shortened";
}

TEST_F(TrackingStore, AnUnreadableRecordIsKeptAsideAndCountingStartsOver) {
  prefs().SetString(Manager::jsonTracking, "{broken");
  DataTrackingStore::ReadDataTracking(prefs(), setting);
  // The broken text must be copied to its own key before the fresh record is written over it, or
  // it would be lost.
  EXPECT_EQ(prefs().GetString(DataTrackingStore::kUnreadableKey), "{broken");
  EXPECT_EQ(record().characters, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(DataTrackingFromJson(prefs().GetString(Manager::jsonTracking)));
}

TEST_F(TrackingStore, MatchesAndRunsAreCountedAndStoredAtOnce) {
  DataTrackingStore::ReadDataTracking(prefs(), setting);
  DataTrackingStore::SaveDataTrackingOnline(prefs(), setting, "char_a", 0, true);
  DataTrackingStore::SaveDataTrackingOnline(prefs(), setting, "char_c", 3, false);
  // Sets a best of 5 by hand, so that the run of 3 rounds must leave it and the later one of 8
  // must raise it.
  record().maxRound = 5;
  DataTrackingStore::SaveDataTrackingSurvival(prefs(), setting, "char_c", 3, 3);
  // Reads the preferences and not the shared record, which proves that the calls stored their
  // counts.
  auto stored = DataTrackingFromJson(prefs().GetString(Manager::jsonTracking));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->total, 2);
  EXPECT_EQ(stored->totalWin, 1);
  EXPECT_EQ(stored->totalSurvival, 1);
  EXPECT_EQ(stored->maxRound, 5) << "a shorter run keeps the best round";
  // char_c has 2 from one match and one survival run; total above counts the two matches only.
  EXPECT_EQ(stored->characters, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(stored->weapon, (std::vector<int>{1, 0, 0, 2}));
  DataTrackingStore::SaveDataTrackingSurvival(prefs(), setting, "char_c", 3, 8);
  EXPECT_EQ(record().maxRound, 8);
}

TEST_F(TrackingStore, TheManagerReadsTheRecordAtItsStart) {
  // The hook has to be in place before the manager starts, as that is when it is called.
  Manager::hooks.readDataTracking = [] { DataTrackingStore::ReadDataTracking(); };
  prefs().SetString(Manager::jsonTracking, R"({"totalWin":4})");
  StartManager();
  EXPECT_EQ(record().totalWin, 4);
  EXPECT_EQ(record().characters.size(), 3u);
}

}  // namespace
}  // namespace game::testing
