#pragma once
// A world with the input pump and the interface system, in-memory services, an inactive global
// manager to hold the match state, and the fight's HUD loaded from its prefab under a holder that
// stays inactive until Open(), so each test sets the match up before the HUD wakes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "engine/services/services.h"
#include "engine/ui/ui_system.h"
#include "game/core/constant.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/menus/backkey_manager.h"

namespace game::testing {

class HudTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  rd::World world;
  rd::Input* input = world.AddSystem<rd::Input>(world, rd::Vec2{960, 540}, false);
  rd::UiSystem* ui = world.AddSystem<rd::UiSystem>(world);
  Manager* manager = nullptr;
  rd::GameObject* holder = nullptr;
  UIGamePlayManager* hud = nullptr;

  HudTest() {
    world.MakeCurrent();
    Manager::hooks = {};
    Manager::database = std::make_unique<Database>();
    Manager::database->isFirstTut = true;
    GameParameter::controlVersion = ControlVersion::TwoHand;
    GameParameter::epControl2Player = false;
    rd::GameObject* m = world.CreateObject("Manager");
    m->SetActive(false);
    manager = m->AddComponent<Manager>();
    holder = world.CreateObject("Holder");
    holder->SetActive(false);
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load("ui/hud.json", &errors);
    if (!prefab) {
      ADD_FAILURE() << (errors.empty() ? "hud.json did not load" : errors[0]);
      return;
    }
    hud = rd::Instantiate(world, *prefab, holder)->GetComponent<UIGamePlayManager>();
  }
  ~HudTest() override {
    Manager::hooks = {};
    Manager::database.reset();
    GameParameter::controlVersion = ControlVersion::TwoHand;
    GameParameter::epControl2Player = false;
  }

  // Wakes the HUD and runs its first frame.
  void Open() {
    ASSERT_TRUE(hud);
    holder->SetActive(true);
    Frame();
  }
  rd::PrefStore& prefs() { return rd::Services::Of(world).prefs(); }
  float timeScale() { return world.time().timeScale; }
  rd::GameObject* Part(const char* path) { return hud->gameObject().Find(path); }
  bool Shown(const char* path) {
    rd::GameObject* o = Part(path);
    return o && o->activeInHierarchy();
  }
  void Press(const char* path) {
    rd::GameObject* o = Part(path);
    ASSERT_TRUE(o) << path;
    o->GetComponent<rd::Button>()->Click();
  }
  void Frame() { world.Frame(kFrame); }
  void Run(float seconds) {
    for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n) Frame();
  }
  void PressKey(const char* name) {
    input->Inject(rd::KeyEvent(SDL_KEYDOWN, rd::KeyFromName(name)));
    Frame();
    input->Inject(rd::KeyEvent(SDL_KEYUP, rd::KeyFromName(name)));
    Frame();
  }
  nlohmann::json StoredProfile() { return nlohmann::json::parse(prefs().GetString(Constant::DATABASE, "{}")); }
};

}  // namespace game::testing
