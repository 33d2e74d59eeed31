#pragma once
// The component types a test program loads prefabs with, in the global registry as the game's
// start-up puts them. A registry refuses a second registration, so a program registers once, for
// all its tests, with one line in one of its files:
//
//   const auto* const kTypes = game::testing::RegisterForTheProgram(game::testing::DuelTypes);
//
// Each list holds the modules up to one layer of the game; a program names the highest layer it
// links.
#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/core/registry.h"
#include "game/ads/ads_install.h"
#include "game/arenas/register_arena_types.h"
#include "game/duel/register_duel_types.h"
#include "game/ingame_ui/register_ingame_ui_types.h"
#include "game/menus/register_menu_types.h"
#include "game/online/online_install.h"
#include "game/rewards/register_reward_types.h"
#include "game/strings_sound/strings_sound_types.h"
#include "game/weapons/register_weapon_types.h"

namespace game::testing {

inline void DuelTypes(rd::ComponentRegistry& types) {
  rd::RegisterEngineTypes(types);
  RegisterStringsSoundTypes(types);
  RegisterArenaTypes(types);
  RegisterDuelTypes(types);
}

inline void WeaponTypes(rd::ComponentRegistry& types) {
  DuelTypes(types);
  RegisterWeaponTypes(types);
}

inline void MenuTypes(rd::ComponentRegistry& types) {
  WeaponTypes(types);
  RegisterMenuTypes(types);
  RegisterAdsTypes(types);
  RegisterOnlineTypes(types);
}

inline void InGameUiTypes(rd::ComponentRegistry& types) {
  MenuTypes(types);
  RegisterInGameUiTypes(types);
}

inline void RewardTypes(rd::ComponentRegistry& types) {
  MenuTypes(types);
  RegisterRewardTypes(types);
}

// The interface's text and counting behaviours sit above the menus and the rewards; in programs
// below them their place in a prefab is held by a component that reads and ignores their fields.
class AboveMenusStandIn final : public rd::Component {};

inline void AboveMenusStandIns(rd::ComponentRegistry& types) {
  types.Register<AboveMenusStandIn>("LocalizedText", [](AboveMenusStandIn&, rd::FieldReader& f) { f.Skip("key"); });
  types.Register<AboveMenusStandIn>("EffectUpScore", [](AboveMenusStandIn&, rd::FieldReader& f) { f.Skip("timeEffect"); });
}

// Runs list on the global registry once, before the program's first test.
inline const ::testing::Environment* RegisterForTheProgram(void (*list)(rd::ComponentRegistry&)) {
  class Registration final : public ::testing::Environment {
   public:
    explicit Registration(void (*list)(rd::ComponentRegistry&)) : list_(list) {}
    void SetUp() override { list_(rd::ComponentRegistry::Global()); }

   private:
    void (*list_)(rd::ComponentRegistry&);
  };
  return ::testing::AddGlobalTestEnvironment(new Registration(list));
}

}  // namespace game::testing
