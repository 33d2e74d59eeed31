// The story record: its stored form, growth on load, an unreadable record kept aside, and what a
// won story match does to it.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/modes/story/story_store.h"

namespace game {
namespace {

// Sets just the two totals that size a record: ten levels in each world, and the number of worlds.
Setting StorySetting(int worlds = 3) {
  Setting s;
  s.totalEnemyStory = 10;
  s.totalWorldMapStory = worlds;
  return s;
}

class StoryRecordTest : public ::testing::Test {
 protected:
  rd::PrefStore& prefs() { return rd::Services::Of(world).prefs(); }
  // This record is static and outlives a test's world, so the tests call ReadDataStory first to
  // replace whatever an earlier test or table row left in it.
  DataStory& record() { return StoryStore::dataStory(); }
  rd::World world;
};

TEST_F(StoryRecordTest, FirstStartMakesAndStoresAnEmptyRecordWithKeysInOrder) {
  StoryStore::ReadDataStory(prefs(), StorySetting(2));
  // The stored text is compared as a whole, so a change in key order or an added field fails here.
  std::string zeros = "[0,0,0,0,0,0,0,0,0,0]";
  EXPECT_EQ(prefs().GetString(Manager::jsonDataStory),
            "{\"worldMap\":[{\"level\":" + zeros + "},{\"level\":" + zeros +
                "}],\"curWorldMap\":0,\"curProgress\":0,\"progressReward\":0,\"curIndexReward\":0}");
}

TEST_F(StoryRecordTest, StoredRecordIsReadAndGrownToTheContent) {
  // One world with four levels, two of them outside the 0 to 3 star range. Reading has to add the
  // missing levels and worlds while keeping the progress fields.
  prefs().SetString(Manager::jsonDataStory,
                    R"({"worldMap":[{"level":[3,1,7,-2]}],"curWorldMap":0,"curProgress":2,"progressReward":4,"curIndexReward":1})");
  StoryStore::ReadDataStory(prefs(), StorySetting(3));
  ASSERT_EQ(record().worldMap.size(), 3u);
  for (const DataWorldMap& w : record().worldMap) EXPECT_EQ(w.level.size(), 10u);
  EXPECT_EQ(record().Stars(0, 0), 3);
  EXPECT_EQ(record().Stars(0, 2), 3) << "stars above three read as three";
  EXPECT_EQ(record().Stars(0, 3), 0) << "negative stars read as none";
  EXPECT_EQ(record().curProgress, 2);
  EXPECT_EQ(record().progressReward, 4);
  EXPECT_EQ(record().curIndexReward, 1);
}

TEST_F(StoryRecordTest, UnreadableRecordIsKeptAsideAndPlayStartsOver) {
  // Four ways to be unreadable: text that is not JSON, a star count that is a string, a progress
  // value that is a string, and an array where an object belongs.
  for (const char* text : {"not json", R"({"worldMap":[{"level":["x"]}]})", R"({"curProgress":"2"})", "[1,2]"}) {
    SCOPED_TRACE(text);
    // A new world for each text brings its own preferences, so a copy kept by an earlier row does
    // not take up the _2 key.
    rd::World fresh;
    rd::PrefStore& store = rd::Services::Of(fresh).prefs();
    store.SetString(Manager::jsonDataStory, text);
    // With the first key already taken, the unreadable text must go to the next name, ending in
    // _2, and leave the older copy alone.
    store.SetString(StoryStore::kUnreadableKey, "an older one");
    StoryStore::ReadDataStory(store, StorySetting());
    EXPECT_EQ(store.GetString(StoryStore::kUnreadableKey), "an older one");
    EXPECT_EQ(store.GetString(std::string(StoryStore::kUnreadableKey) + "_2"), text);
    EXPECT_EQ(store.GetString(Manager::jsonDataStory), DataStoryToJson(NewDataStory(3, 10)));
  }
}

struct WinCase {
  const char* name;
  int worlds;
  int frontierWorld, frontierLevel, starsBefore;  // the won level is the frontier unless replayed
  int wonWorld, wonLevel;
  StoryWin result;
  int starsAfter, newWorld, newLevel, pointsAfter;
  bool ended;
};

// A point is earned exactly when a star is. Winning level 9 of world 0 on the frontier moves it to
// world 1, level 0. Winning level 9 of world 2 has no next world, so the frontier stays there and
// the story is marked finished.
TEST_F(StoryRecordTest, WinStoryTable) {
  const WinCase cases[] = {
      {"fresh record, first win", 3, 0, 0, 0, 0, 0, StoryWin::Advanced, 1, 0, 1, 1, false},
      {"replayed level earns a star only", 3, 0, 3, 1, 0, 0, StoryWin::Starred, 2, 0, 3, 1, false},
      {"a three-star level changes nothing", 3, 0, 3, 3, 0, 0, StoryWin::Unchanged, 3, 0, 3, 0, false},
      {"end of a world opens the next", 3, 0, 9, 0, 0, 9, StoryWin::NextWorld, 1, 1, 0, 1, false},
      {"end of the last world ends the story", 3, 2, 9, 0, 2, 9, StoryWin::Finished, 1, 2, 9, 1, true},
      {"a level outside the record", 3, 0, 0, 0, 5, 0, StoryWin::Unchanged, 0, 0, 0, 0, false},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    rd::World fresh;
    rd::PrefStore& store = rd::Services::Of(fresh).prefs();
    StoryStore::ReadDataStory(store, StorySetting(c.worlds));
    record().curWorldMap = c.frontierWorld;
    record().curProgress = c.frontierLevel;
    // The row with world 5 has no slot for its stars, hence the check.
    if (record().HasLevel(c.wonWorld, c.wonLevel)) record().worldMap[c.wonWorld].level[c.wonLevel] = c.starsBefore;
    // Planted so that the last check proves WinStory wrote the record, even where the result is
    // Unchanged.
    store.SetString(Manager::jsonDataStory, "stale");
    EXPECT_EQ(StoryStore::WinStory(store, StorySetting(c.worlds), c.wonWorld, c.wonLevel), c.result);
    EXPECT_EQ(record().Stars(c.wonWorld, c.wonLevel), c.starsAfter);
    EXPECT_EQ(record().curWorldMap, c.newWorld);
    EXPECT_EQ(record().curProgress, c.newLevel);
    EXPECT_EQ(record().progressReward, c.pointsAfter);
    EXPECT_EQ(StoryStore::StoryFinished(store), c.ended);
    EXPECT_EQ(store.GetString(Manager::jsonDataStory), DataStoryToJson(record())) << "stored in every case";
  }
}

TEST_F(StoryRecordTest, ThreeWinsOnTheFirstLevel) {
  StoryStore::ReadDataStory(prefs(), StorySetting());
  // Only the first of the four wins is on the frontier and moves it, from 0 to 1; the others are
  // replays.
  const int frontierAfter[] = {1, 1, 1, 1};
  for (int win = 0; win < 4; ++win) {
    StoryStore::WinStory(prefs(), StorySetting(), 0, 0);
    // Stars run 1, 2, 3, 3. The fourth win adds no star and no point, which is why the points
    // below stop at 3.
    EXPECT_EQ(record().Stars(0, 0), std::min(win + 1, 3));
    EXPECT_EQ(record().curProgress, frontierAfter[win]);
  }
  EXPECT_EQ(record().progressReward, 3);
  // The running index is world * 10 + level: the frontier at world 0, level 1 gives 1, and world
  // 2, level 4 gives 24.
  EXPECT_EQ(StoryStore::GetIndexStoryMode(StorySetting()), 1);
  EXPECT_EQ(StoryStore::GetCurrentIndexStoryMode(StorySetting(), 2, 4), 24);
}

}  // namespace
}  // namespace game
