#pragma once
// A fresh world with in-memory services and a small catalogue, and the process-wide state of the
// profile code put back to its start-up values.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/services/recorded_system_services.h"
#include "engine/services/services.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/core/recording_user_properties.h"

namespace game::testing {

// Three characters, four weapons (two unlocked at the start), two wings.
inline Setting SmallSetting() {
  Setting s;
  s.idCharacterDefault = "char_b";
  s.idWeaponDefault = 1;
  s.idWeaponGameplayDefault = 2;
  s.coinDefault = 100;
  s.gemDefault = 7;
  s.totalWeapon = 4;
  s.totalFirstUnlockWeapon = 2;
  s.totalEnemyStory = 10;
  s.totalWorldMapStory = 3;
  s.listIdCharacter = {"char_a", "char_b", "char_c"};
  s.listIdWeapon = {"w1", "w2", "w3", "w4"};
  s.listIdWing = {"g1", "g2"};
  return s;
}

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() {
    Manager::database.reset();
    Manager::hooks = {};
    GameParameter::controlVersion = ControlVersion::TwoHand;
    GameParameter::epControl2Player = false;
    UserPropertyReporter::Install(reports);
    auto sys = std::make_unique<rd::RecordedSystemServices>();
    system = sys.get();
    services().SetSystem(std::move(sys));
  }
  ~CoreTest() override {
    Manager::database.reset();
    Manager::hooks = {};
    UserPropertyReporter::Install(nullptr);
  }

  rd::Services& services() { return rd::Services::Of(world); }
  rd::PrefStore& prefs() { return services().prefs(); }

  // A manager set up as the boot scene does, after its first frame.
  Manager* StartManager(const Setting& setting = SmallSetting()) {
    rd::GameObject* o = world.CreateObject("Manager");
    o->SetActive(false);
    Manager* m = o->AddComponent<Manager>();
    m->setting = setting;
    o->SetActive(true);
    world.Frame(0.02f);
    return m;
  }

  // Makes `name` the active scene (an empty one unless registered before).
  void EnterScene(const std::string& name) {
    if (!world.HasScene(name)) world.RegisterScene(name, [](rd::World&) {});
    world.LoadScene(name);
    world.Frame(0.f);
  }

  // Frames of `dt` seconds until `seconds` have passed.
  void Run(float seconds, float dt = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.Frame(dt);
  }

  rd::World world;
  rd::RecordedSystemServices* system = nullptr;
  std::shared_ptr<RecordingUserProperties> reports = std::make_shared<RecordingUserProperties>();
};

}  // namespace game::testing
