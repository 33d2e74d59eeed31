/*
 * Checks how an arena is chosen, by stepping to the next or previous number or by clicking one of
 * a menu's buttons. A click changes the configured arena and moves the highlight, which one button
 * holds at a time.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/arenas/map_selection.h"
#include "tests/support/fake_match_configuration.h"

namespace game {
namespace {

TEST(MapSelectionTest, SteppingWrapsAtBothEndsOfTheSteppedRange) {
  struct Case {
    int from, next, previous;
  } cases[] = {{0, 1, 31}, {31, 0, 30}, {20, 21, 19}, {21, 22, 20}, {35, 0, 34}};
  // The stepped range is 0 to 31. From 35, above it, next goes to 0 but previous only to 34; 21 is
  // not skipped.
  for (const Case& c : cases) {
    EXPECT_EQ(NextArena(c.from), c.next) << c.from;
    EXPECT_EQ(PreviousArena(c.from), c.previous) << c.from;
  }
}

TEST(MapSelectionTest, OnlyTheChosenButtonStaysHighlighted) {
  rd::World world;
  testing::FakeMatchConfiguration config;
  config.arena = 3;
  config.Bind(world);
  const int& configured = config.arena;
  auto* menu = world.CreateObject("Maps")->AddComponent<MapSelectionMenu>();
  std::vector<MapIndex*> buttons;
  for (int i = 0; i < 5; ++i) {
    rd::GameObject* button = world.CreateObject("Map " + std::to_string(i));
    auto* index = button->AddComponent<MapIndex>();
    index->index = i;
    index->selectImg.Reset(world.CreateObject("Selected", button));
    buttons.push_back(index);
  }
  // The configuration is bound and the buttons exist before this first frame, after which arena 3
  // is lit.
  world.Frame(0.02f);
  auto lit = [&] {
    std::vector<int> on;
    for (auto* b : buttons)
      if (b->selectImg.get()->activeSelf()) on.push_back(b->index);
    return on;
  };
  EXPECT_EQ(lit(), std::vector<int>{3});  // the configuration's arena at start
  buttons[1]->OnClickMap();
  EXPECT_EQ(configured, 1);
  EXPECT_EQ(lit(), std::vector<int>{1});
  world.Destroy(&buttons[4]->gameObject());
  world.Frame(0.02f);
  // lit() reads through every pointer kept here, so the destroyed button's has to go first.
  buttons.pop_back();
  menu->Select(0);  // a destroyed button is no longer told
  EXPECT_EQ(lit(), std::vector<int>{0});
}

}  // namespace
}  // namespace game
