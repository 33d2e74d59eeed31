/*
 * Base for tests that drive the story map through its real prefab. Construction replaces the
 * process-wide state in Manager and StoryStore, so a test starts from a known record, edits it
 * through record(), then calls Open() and advances time with Run(). The path helpers search below
 * map, so they need a successful Open() first.
 */
#pragma once
// The story map loaded from its prefab over a global manager with the shipped catalogue and a new
// profile, on in-memory services, with the story record arranged by each test before the map
// wakes.
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/core/game_setup.h"
#include "game/core/manager.h"
#include "game/core/profile_rules.h"
#include "game/duel/game_manager.h"
#include "game/modes/story/story_store.h"
#include "game/modes/story/ui_story_manager.h"

namespace game::testing {

class StoryMapTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  StoryMapTest() {
    Manager::hooks = {};
    std::string error;
    std::optional<Setting> catalogue = LoadCatalogue(world, &error);
    EXPECT_TRUE(catalogue) << error;
    rd::GameObject* m = world.CreateObject("Manager");
    // Inactive before Manager is attached, so its setting can be filled in before it could wake.
    // The profile below is made from that setting and has to come after it.
    m->SetActive(false);
    manager = m->AddComponent<Manager>();
    if (catalogue) manager->setting = *catalogue;
    Manager::database = std::make_unique<Database>(NewProfile(manager->setting));
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    StoryStore::dataStory() = NewDataStory(3, 10);
  }
  ~StoryMapTest() override {
    // The destructor body runs before the world member is destroyed, so no hook is left to fire
    // during that teardown.
    Manager::hooks = {};
    Manager::database.reset();
  }

  // Builds the map on the record as it stands and runs its first frames.
  void Open() {
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load("ui/story_map.json", &errors);
    ASSERT_TRUE(prefab) << (errors.empty() ? "story_map.json did not load" : errors[0]);
    map = rd::Instantiate(world, *prefab)->GetComponent<UIStoryManager>();
    ASSERT_TRUE(map);
    Run(0.1f);
    ASSERT_TRUE(map->content()) << "the shipped story content did not load";
  }
  void Run(float seconds) {
    // Rounds to the nearest whole frame: 0.1 / 0.02 + 0.5 is about 5.5, giving 5 frames. Less than
    // half a frame runs none.
    for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n) world.Frame(kFrame);
  }
  DataStory& record() { return StoryStore::dataStory(); }
  rd::PrefStore& prefs() { return rd::Services::Of(world).prefs(); }
  bool Shown(const char* path) {
    rd::GameObject* o = map->gameObject().Find(path);
    // Inactive parents count as hidden, and so does a path that matches nothing.
    return o && o->activeInHierarchy();
  }
  void Press(const char* path) {
    rd::GameObject* o = map->gameObject().Find(path);
    auto* button = o ? o->GetComponent<rd::Button>() : nullptr;
    ASSERT_TRUE(button) << path;
    button->Click();
  }
  std::string LabelText(const char* path) {
    rd::GameObject* o = map->gameObject().Find(path);
    auto* label = o ? o->GetComponent<rd::Label>() : nullptr;
    return label ? label->text : "<no label>";
  }

  rd::World world;
  Manager* manager = nullptr;
  GameManager* config = nullptr;
  UIStoryManager* map = nullptr;
};

}  // namespace game::testing
