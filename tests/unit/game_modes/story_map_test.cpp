// The story map: which levels can be picked and what picking one sets up for the fight, the
// buttons' own worlds, the boss lines, the reward popup and a record older than the content.
#include "engine/ui/label.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/modes/story/story_popup.h"
#include "game/modes/story/story_swipe.h"
#include "game/strings_sound/resource_manager.h"
#include "tests/unit/game_modes/story_fixture.h"

namespace game::testing {
namespace {

class StorySelectionTest : public StoryMapTest {
 protected:
  // A fresh map on a record with that frontier and those stars at the picked level.
  void Reopen(int frontierWorld, int frontierLevel, int world, int level, int stars, bool finished) {
    // Removes the map of the previous table row and gives the world a frame before the next one is
    // built.
    if (map) world_.Destroy(&map->gameObject());
    Run(kFrame);
    map = nullptr;
    record() = NewDataStory(3, 10);
    record().curWorldMap = frontierWorld;
    record().curProgress = frontierLevel;
    // Some rows name a level outside the three worlds of ten, such as world 3 or level 10; those
    // have no star slot to write.
    if (record().HasLevel(world, level)) record().worldMap[world].level[level] = stars;
    // The finished flag lives in the preferences, not in the record, and like the record it is set
    // before Open() builds the map.
    prefs().SetInt(StoryStore::kEndStoryKey, finished ? 1 : 0);
    Open();
  }
  // Reopen's int parameter hides the fixture's world, so that function reaches it under this name.
  rd::World& world_ = world;
};

// Worlds and levels count from zero, so the boss fights are levels 4 and 9. Among the selectable
// rows the health factor rises by 0.15 for each star already held: none gives 1.0, one 1.15 and
// two 1.3.
TEST_F(StorySelectionTest, PickingALevelSetsUpItsFight) {
  struct Case {
    const char* name;
    int frontierWorld, frontierLevel;
    int world, level, stars;
    bool finished;
    bool selectable;
    int aiLevel;
    float healthFactor;
    int wing;
  } cases[] = {
      {"a new record's first level", 0, 0, 0, 0, 0, false, true, 1, 1.0f, 0},
      {"a replay with two stars", 0, 3, 0, 1, 2, false, true, 1, 1.3f, 0},
      {"a level with three stars", 0, 3, 0, 0, 3, false, false, 0, 0, 0},
      {"a level beyond the frontier", 0, 3, 0, 5, 0, false, false, 0, 0, 0},
      {"the fifth opponent of the third world", 2, 4, 2, 4, 0, false, true, 6, 1.0f, 1},
      {"the last boss", 2, 9, 2, 9, 1, false, true, 7, 1.15f, 1},
      {"after the end every level short of three stars", 2, 9, 1, 3, 0, true, true, 3, 1.0f, 0},
      {"a world past the content", 0, 0, 3, 0, 0, false, false, 0, 0, 0},
      {"a level past the ten", 0, 9, 0, 10, 0, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(c.frontierWorld, c.frontierLevel, c.world, c.level, c.stars, c.finished);
    // Marker values that no selectable row expects. They are set after Reopen because opening the
    // map already picks the frontier level and would overwrite them. A refused pick must leave
    // them as they are.
    manager->idCurEnemyStory = "untouched";
    manager->factorHealthStory = -1;
    config->AiLevel = -1;
    manager->storyOpponentWing = -1;
    map->SelectLevel(c.world, c.level);
    if (!c.selectable) {
      EXPECT_EQ(manager->idCurEnemyStory, "untouched");
      EXPECT_EQ(config->AiLevel, -1);
      continue;
    }
    EXPECT_EQ(manager->idCurEnemyStory, map->content()->worlds[c.world].listIDEnemies[c.level]);
    EXPECT_EQ(config->AiLevel, c.aiLevel);
    EXPECT_FLOAT_EQ(manager->factorHealthStory, c.healthFactor);
    EXPECT_EQ(manager->indexMapSelected, c.world);
    EXPECT_EQ(manager->indexLevelSelected, c.level);
    EXPECT_EQ(manager->storyOpponentWing, c.wing);
    EXPECT_EQ(map->isSelectedBoss(), c.wing == 1);
    EXPECT_EQ(Manager::database->idWing2, 0) << "the two-player wing choice stays";
    EXPECT_TRUE(Shown("ButtonFight"));
  }
}

// With the frontier at world 0, level 3, entry picks level 3. Page 3 has no levels, so that pick
// stays. The object World1 is world index 0, so its Level2 button gives world 0, level 1 even
// while page 1 shows. ButtonSelectLevel instead takes the shown page's world, where nothing is
// open yet.
TEST_F(StorySelectionTest, ALevelButtonPicksItsOwnWorldWhicheverPageShows) {
  Reopen(0, 3, 0, 0, 0, false);
  map->ShowPage(3);  // the coming-soon page
  map->ButtonSelectLevel(1);
  EXPECT_EQ(manager->indexLevelSelected, 3) << "the coming-soon page has no levels";
  map->ShowPage(1);
  Press("ContentMap/World1/Levels/Level2");
  EXPECT_EQ(manager->indexMapSelected, 0);
  EXPECT_EQ(manager->indexLevelSelected, 1);
  map->ButtonSelectLevel(1);  // the shown world's second level is beyond the frontier
  EXPECT_EQ(manager->indexMapSelected, 0);
}

TEST_F(StorySelectionTest, ANewBossLineReplacesTheOneStillTyping) {
  Reopen(0, 9, 0, 0, 0, false);
  const auto& lines = map->content()->listDataString;
  map->SelectLevel(0, 4);
  // Stops shortly after the opening wait, while the line may still be partly typed. The check
  // below therefore asks only that the label is a non-empty prefix of the full text.
  Run(map->content()->timeWaitAnim + 0.2f);
  std::string first = LabelText("AnimDialogue/DialogueText");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(ResourceManager::GetString(lines[0]).rfind(first, 0), 0u) << "the first line types from its start";
  map->SelectLevel(0, 9);
  // Long enough for the second line to finish. The label must then equal that line exactly, so
  // letters left over from the first one would fail the test.
  Run(6);
  EXPECT_EQ(LabelText("AnimDialogue/DialogueText"), ResourceManager::GetString(lines[1]));
  map->SelectLevel(0, 2);
  Run(1);
  EXPECT_FALSE(map->isSelectedBoss());
  EXPECT_FALSE(Shown("AnimDialogue"));
}

TEST_F(StoryMapTest, AReachedRewardIsShownAndPaidOnClosing) {
  // This first map is opened only to read the shipped reward track. It is then removed, the record
  // is raised to the first target, and a second map finds the reward due.
  Open();
  const RewardStoryMode first = map->content()->listDataRewards[0];
  ASSERT_EQ(first.type, TypeReward::Coin) << "this test reads the shipped track's first entry";
  map->gameObject().SetActive(false);
  world.Destroy(&map->gameObject());
  Run(kFrame);
  record().progressReward = first.target;
  Open();
  EXPECT_TRUE(Shown("PopupReward"));
  EXPECT_TRUE(Shown("PopupReward/Content/PanelCoin"));
  EXPECT_FALSE(Shown("PopupReward/Content/PanelGem"));
  EXPECT_EQ(LabelText("PopupReward/Content/PanelCoin/Amount"), std::to_string(first.index));
  int coins = Manager::database->Coin();
  // The back key pays as the claim button does.
  map->gameObject().Find("PopupReward")->GetComponent<StoryPopup>()->OnBack();
  EXPECT_EQ(Manager::database->Coin(), coins + first.index);
  EXPECT_EQ(record().curIndexReward, 1);
  // The stored text must match the record after payment; otherwise a restart could offer the same
  // reward again.
  EXPECT_EQ(prefs().GetString(Manager::jsonDataStory), DataStoryToJson(record()));
  // Gives the popup time to close before its visibility is checked.
  Run(1);
  EXPECT_FALSE(Shown("PopupReward"));
  EXPECT_TRUE(Shown("RewardTrack/Reward1/Marks/Reward1/Paid"));
  EXPECT_FALSE(Shown("RewardTrack/Reward1/Marks/Reward2/Paid"));
}

TEST_F(StoryMapTest, SwipesTurnThePagesUpToTheComingSoonPage) {
  Open();
  auto* swipe = map->gameObject().Find("SwipeArea")->GetComponent<StorySwipe>();
  auto* content = map->gameObject().Find("ContentMap")->GetComponent<rd::RectTransform>();
  // One unit either side of the swipe threshold, so far turns a page and near does not.
  const float far = map->content()->distanceSwipe + 1, near = map->content()->distanceSwipe - 1;
  // Pages are as wide as the screen, at least the 1920 the data's positions are given for.
  const float stride = std::max(1920.f, map->gameObject().GetComponent<rd::Canvas>()->size().x);
  EXPECT_FLOAT_EQ(map->gameObject().Find("ContentMap/World2")->GetComponent<rd::RectTransform>()->anchoredPosition.x, stride);
  // Starts on page 0. A swipe to the right there has no page to go to, and a short one leaves page
  // 1 in place. Three long swipes left from page 0 end on page 3, where a further one changes
  // nothing.
  struct Step {
    float travel;  // to the left is negative
    int page;
  } steps[] = {{far, 0}, {-far, 1}, {-near, 1}, {far, 0}, {-far, 1}, {-far, 2}, {-far, 3}, {-far, 3}};
  for (const Step& step : steps) {
    swipe->onSwipe(step.travel);
    Run(map->content()->timeSwipe + 0.1f);
    EXPECT_EQ(map->indexMapSelect(), step.page) << step.travel;
    // The data's positions are scaled to the real page width: -1920 on a canvas 2400 wide becomes
    // -2400.
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, map->content()->listXPositionContent[step.page] * stride / 1920);
  }
  EXPECT_TRUE(Shown("PopupComingSoon")) << "the page after the last world says more are coming";
  EXPECT_EQ(LabelText("ContentMap/WorldMapComingSoon/TextWorldMapComingSoon"), "VERIV 2");
}

TEST_F(StoryMapTest, PagesCoverTheScreenWhateverItsShape) {
  // Added before Open() so that the map is built with a window size already known.
  rd::Input* input = world.AddSystem<rd::Input>(world, rd::Vec2{2400, 1080}, false);
  Open();
  auto page = [&](const char* path) { return map->gameObject().Find(path)->GetComponent<rd::RectTransform>(); };
  // A page keeps the window's shape and is at least 1920 by 1080. The 4:3 window of 1440 by 1080
  // gets width 1920 and so height 1920 * 3 / 4 = 1440, while 2400 by 1080 keeps its own size.
  struct Case {
    rd::Vec2 window;
    float stride, height;  // a page's size in reference pixels
  } cases[] = {{{2400, 1080}, 2400, 1080}, {{1280, 720}, 1920, 1080}, {{1440, 1080}, 1920, 1440}, {{3440, 1080}, 3440, 1080}};
  map->ShowPage(1);
  Run(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.x);
    input->SetWindowSize(c.window);
    // One frame has to be enough for the layout to follow a new window size, with no slide in
    // between.
    Run(kFrame);
    EXPECT_FLOAT_EQ(page("ContentMap/World2")->anchoredPosition.x, c.stride);
    EXPECT_FLOAT_EQ(page("ContentMap/World2")->sizeDelta.y, c.height);
    EXPECT_FLOAT_EQ(page("ContentMap/WorldMapComingSoon")->anchoredPosition.x, 3 * c.stride);
    EXPECT_FLOAT_EQ(page("ContentMap")->anchoredPosition.x, -c.stride) << "the second world stays in view";
    rd::RectTransform* backdrop = page("ContentMap/World2/Backdrop");
    // The backdrop may be larger than the page but not smaller; the 0.01 absorbs float rounding.
    EXPECT_GE(backdrop->sizeDelta.y, c.height - 0.01f);
    EXPECT_GE(backdrop->sizeDelta.x, c.stride - 0.01f) << "the picture reaches every edge";
  }
}

TEST_F(StoryMapTest, ARecordOlderThanTheContentIsGrownAndItsLocksFollowTheFrontier) {
  // One world of four levels against content of three worlds with ten. The button for world 2,
  // level 9 exists only if the map was built for the full content.
  record() = NewDataStory(1, 4);
  record().curProgress = 3;
  Open();
  EXPECT_EQ(record().worldMap.size(), 3u);
  EXPECT_TRUE(map->LevelButton(2, 9));
  EXPECT_FALSE(Shown("ContentMap/World1/Lock"));
  EXPECT_TRUE(Shown("ContentMap/World2/Lock"));
  EXPECT_EQ(manager->indexLevelSelected, 3) << "the frontier is picked on entry";
}

}  // namespace
}  // namespace game::testing
