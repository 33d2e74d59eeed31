#pragma once
// The main menu's interface loaded from its prefab under a holder that stays inactive until
// Open(), over an inactive global manager with a fresh profile (the tutorial just played: the
// first gift not yet given), so each test arranges the profile and hooks before the menu wakes.
#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/services/recorded_system_services.h"
#include "engine/services/services.h"
#include "game/core/character_ids.h"
#include "game/core/constant.h"
#include "game/core/database_json.h"
#include "game/core/game_parameter.h"
#include "game/menus/loading_anim.h"
#include "game/menus/ui_menu_manager.h"
#include "tests/unit/game_menus/menus_fixture.h"

namespace game::testing {

class MenuTest : public MenusTest {
 protected:
  Manager* manager = nullptr;
  rd::GameObject* holder = nullptr;
  UIMenuManager* menu = nullptr;
  rd::RecordedSystemServices* system = dynamic_cast<rd::RecordedSystemServices*>(&rd::Services::Of(world).system());

  MenuTest() {
    GameParameter::controlVersion = ControlVersion::TwoHand;
    Manager::database = std::make_unique<Database>();
    for (const char* id : {character_id::kRally, character_id::kLumbrel, character_id::kMurk, character_id::kCopperclad})
      Manager::database->characters.Add(id, std::make_shared<CharacterDB>(id, id == std::string(character_id::kRally)));
    Manager::database->idCharacter = character_id::kRally;
    rd::GameObject* m = world.CreateObject("Manager");
    m->SetActive(false);
    manager = m->AddComponent<Manager>();
    Build();
  }
  ~MenuTest() override {
    GameParameter::controlVersion = ControlVersion::TwoHand;
  }

  // A fresh copy of the menu, asleep, as the next entry to the menu scene makes it.
  void Build() {
    if (holder) world.Destroy(holder);
    holder = world.CreateObject("Holder");
    holder->SetActive(false);
    menu = nullptr;
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load("ui/menu_main.json", &errors);
    if (!prefab) {
      ADD_FAILURE() << (errors.empty() ? "menu_main.json did not load" : errors[0]);
      return;
    }
    menu = rd::Instantiate(world, *prefab, holder)->GetComponent<UIMenuManager>();
  }

  // Wakes the menu (its creation) and runs its first frame.
  void Open() {
    ASSERT_TRUE(menu);
    holder->SetActive(true);
    Frame();
  }
  Database& profile() { return *Manager::database; }
  rd::PrefStore& prefs() { return rd::Services::Of(world).prefs(); }
  rd::GameObject* Part(const char* path) { return menu->gameObject().Find(path); }
  bool Shown(const char* path) {
    rd::GameObject* o = Part(path);
    return o && o->activeInHierarchy();
  }
  // A click on the named button, as a tap would give it.
  void Press(const char* path) {
    rd::GameObject* o = Part(path);
    auto* button = o ? o->GetComponent<rd::Button>() : nullptr;
    ASSERT_TRUE(button) << path;
    button->Click();
    Frame();
  }
  // The profile as the store holds it, as the next run would read it.
  Database Stored() {
    auto stored = DatabaseFromJson(prefs().GetString(Constant::DATABASE));
    EXPECT_TRUE(stored.has_value());
    return stored ? std::move(*stored) : Database{};
  }
};

}  // namespace game::testing
