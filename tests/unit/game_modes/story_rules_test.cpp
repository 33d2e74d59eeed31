// The reward track's rules and the checks the campaign's data passes when it is read.
#include <gtest/gtest.h>

#include "game/core/database.h"
#include "game/core/profile_rules.h"
#include "game/core/setting.h"
#include "game/modes/story/story_rules.h"

namespace game {
namespace {

// A deliberately small catalogue, so that the first index past each list is easy to name: 4 for
// weapons, 2 for characters and wings. It has a single world of ten levels.
Setting TrackSetting() {
  Setting s;
  s.idCharacterDefault = "char_a";
  s.totalWeapon = 4;
  s.totalFirstUnlockWeapon = 1;
  s.totalEnemyStory = 10;
  s.totalWorldMapStory = 1;
  s.listIdCharacter = {"char_a", "char_b"};
  s.listIdWeapon = {"w1", "w2", "w3", "w4"};
  s.listIdWing = {"g1", "g2"};
  return s;
}

// Each entry is index, type, target. For coins and gems the index is the amount; for the other
// kinds it is a zero-based place in the catalogue's list. Targets must rise strictly from entry to
// entry.
const std::vector<RewardStoryMode> kTrack = {
    {500, TypeReward::Coin, 3}, {10, TypeReward::Gem, 5}, {2, TypeReward::Weapon, 6},
    {1, TypeReward::Character, 8}, {1, TypeReward::Wing, 10}};

// With 7 points, targets 3, 5 and 6 are reached and 8 is not, so entries 0, 1 and 2 are paid. With
// 12 points and entry 4 next, its target of 10 pays once and the track is then used up.
TEST(StoryRewardTrack, EntriesArePaidOneAfterAnotherWhileTheirTargetsAreReached) {
  struct Case {
    const char* name;
    int points, next;
    std::vector<int> paid;  // the entries paid on this visit, in order
  } cases[] = {
      {"short of the first target", 2, 0, {}},
      {"on the first target", 3, 0, {0}},
      {"a target passed on the way still pays", 7, 0, {0, 1, 2}},
      {"the last entry pays once", 12, 4, {4}},
      {"a track all paid pays nothing more", 12, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setting setting = TrackSetting();
    Database db = NewProfile(setting);
    DataStory story = NewDataStory(1, 10);
    story.progressReward = c.points;
    story.curIndexReward = c.next;
    std::vector<int> paid;
    // RewardDue looks only at the next unpaid entry, and PayReward moves curIndexReward past it,
    // which is what ends the loop.
    while (std::optional<int> due = RewardDue(story, kTrack)) {
      paid.push_back(*due);
      PayReward(db, setting, kTrack[*due], story);
      // Stops the loop if PayReward ever failed to advance the index; otherwise the same entry
      // would be due forever.
      ASSERT_LE(paid.size(), kTrack.size()) << "an entry paid twice";
    }
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(story.curIndexReward, c.next + static_cast<int>(c.paid.size()));
  }
}

TEST(StoryRewardTrack, EachKindOfRewardLandsInTheProfile) {
  Setting setting = TrackSetting();
  Database db = NewProfile(setting);
  DataStory story;
  int coins = db.Coin(), gems = db.Gem();
  // Calls PayReward without asking RewardDue, so this covers only where each reward lands, not
  // when it is due.
  for (const RewardStoryMode& r : kTrack) PayReward(db, setting, r, story);
  EXPECT_EQ(db.Coin(), coins + 500);
  EXPECT_EQ(db.Gem(), gems + 10);
  EXPECT_TRUE(db.weapons[2].isUnlock);
  EXPECT_TRUE(db.characters.Find("char_b")->isUnlock);
  // The wing reward has index 1, so the first wing must stay locked; this would catch an index
  // counted from one.
  EXPECT_FALSE(db.wings[0].isUnlock);
  EXPECT_TRUE(db.wings[1].isUnlock);
}

// Passes validation against TrackSetting, so each test row can break one thing. The counts depend
// on each other: ten opponents and ten positions for ten levels, and two page positions for one
// world plus the coming-soon page.
StoryContent GoodContent() {
  StoryContent c;
  StoryWorld w;
  w.worldName = "story_world_1";
  w.listIDEnemies.assign(10, "char_b");
  c.worlds = {w};
  c.listDataRewards = kTrack;
  c.listDataString = {"line_a", "line_b"};
  c.listXPositionContent = {0, -1920};
  c.levelPositions.assign(10, {100, 100});
  return c;
}

// Each row changes one part of a sound campaign. Targets 3 then 3 are refused as well as 5 then 4,
// because they must rise strictly. Weapon index 4 is refused since four weapons end at index 3.
TEST(StoryContentCheck, ABrokenCampaignIsRefusedWithItsFault) {
  struct Case {
    const char* name;
    void (*spoil)(StoryContent&);
    const char* fault;  // a piece of the message; null: no fault
  } cases[] = {
      {"sound", [](StoryContent&) {}, nullptr},
      {"a falling target", [](StoryContent& c) { c.listDataRewards[2].target = 4; }, "/listDataRewards/2/target"},
      {"an equal target", [](StoryContent& c) { c.listDataRewards[1].target = 3; }, "/listDataRewards/1/target"},
      {"a weapon past the list", [](StoryContent& c) { c.listDataRewards[2].index = 4; }, "/listDataRewards/2/index"},
      {"a character past the list", [](StoryContent& c) { c.listDataRewards[3].index = 2; }, "/listDataRewards/3/index"},
      {"no coins", [](StoryContent& c) { c.listDataRewards[0].index = 0; }, "/listDataRewards/0/index"},
      {"four rewards", [](StoryContent& c) { c.listDataRewards.pop_back(); }, "fewer than five"},
      {"no coming-soon page", [](StoryContent& c) { c.listXPositionContent.pop_back(); }, "/listXPositionContent"},
      {"one boss line", [](StoryContent& c) { c.listDataString.pop_back(); }, "/listDataString"},
      {"nine opponents", [](StoryContent& c) { c.worlds[0].listIDEnemies.pop_back(); }, "/worlds/0/listIDEnemies"},
      {"an unknown opponent", [](StoryContent& c) { c.worlds[0].listIDEnemies[4] = "char_z"; }, "/listIDEnemies/4"},
      {"a second world the catalogue lacks", [](StoryContent& c) { c.worlds.push_back(c.worlds[0]); }, "totalWorldMapStory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoryContent content = GoodContent();
    c.spoil(content);
    std::vector<std::string> faults = ValidateStoryContent(content, TrackSetting());
    if (!c.fault) {
      // The message is built only when the check fails, so faults[0] is not read while the list is
      // empty.
      EXPECT_TRUE(faults.empty()) << faults[0];
      continue;
    }
    ASSERT_FALSE(faults.empty());
    // Only the first fault is compared, so the one the row provokes must be reported ahead of any
    // that follow from it.
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

TEST(StoryContentCheck, TheTextIsReadIntoTheCampaign) {
  // The third reward spells its type Wepon, and the parser has to accept that as
  // TypeReward::Weapon. The targets 3 to 7 rise strictly, as validation demands.
  const char* text = R"({
    "worlds": [{"worldName": "story_world_1", "backdrop": "bd", "listIDEnemies": ["char_a","char_b","char_a","char_b","char_a","char_b","char_a","char_b","char_a","char_b"]}],
    "levelPositions": [[1,2],[3,4],[5,6],[7,8],[9,10],[11,12],[13,14],[15,16],[17,18],[19,20]],
    "listXPositionContent": [0, -1920],
    "listDataRewards": [{"index":500,"type":"Coin","target":3},{"index":5,"type":"Gem","target":4},
      {"index":1,"type":"Wepon","target":5},{"index":1,"type":"Character","target":6},{"index":0,"type":"Wing","target":7}],
    "listDataString": ["a", "b"], "distanceSwipe": 80, "timeSwipe": 0.5, "timeWaitAnim": 0.25})";
  std::vector<std::string> errors;
  std::optional<StoryContent> content = ParseStoryContent(text, TrackSetting(), &errors);
  ASSERT_TRUE(content) << errors[0];
  EXPECT_EQ(content->worlds[0].listIDEnemies[1], "char_b");
  EXPECT_EQ(content->levelPositions[9].y, 20);
  EXPECT_EQ(content->listDataRewards[2].type, TypeReward::Weapon);
  EXPECT_FLOAT_EQ(content->timeWaitAnim, 0.25f);
  // An array at the root, an unknown reward type, and a number where the list of worlds belongs.
  // Each must give no content and a first error that begins with the content's path.
  for (const char* broken : {"[]", R"({"listDataRewards": [{"type": "Hat"}]})", R"({"worlds": 3})"}) {
    errors.clear();
    EXPECT_FALSE(ParseStoryContent(broken, TrackSetting(), &errors)) << broken;
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].rfind(kStoryContentPath, 0), 0u) << errors[0];
  }
}

}  // namespace
}  // namespace game
