// The weapon table: one row per weapon number in the catalogue's order, consistent slots, and a
// prefab that loads for every weapon that has art.
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/weapon_slots.h"

namespace game {
namespace {

TEST(WeaponTable, RowsCoverTheCatalogueInWeaponNumberOrder) {
  std::ifstream in(rd::AssetsPath("catalogue/catalogue.json"));
  auto names = nlohmann::json::parse(in).at("listIdWeapon").get<std::vector<std::string>>();
  ASSERT_EQ(names.size(), static_cast<size_t>(kWeaponCount));
  int number = 0;
  for (const WeaponSlots& row : WeaponSlotTable()) {
    EXPECT_EQ(row.number, ++number);
    EXPECT_EQ(FindWeaponSlots(row.number), &row);
  }
}

TEST(WeaponTable, EachSideHasTheSameShapeOfSlotsAndPools) {
  std::set<std::string_view> slotNames;
  for (const WeaponSlots& row : WeaponSlotTable()) {
    EXPECT_EQ(row.blueSecond.empty(), row.redSecond.empty()) << row.stem;
    EXPECT_EQ(row.bluePool.empty(), row.redPool.empty()) << row.stem;
    EXPECT_FALSE(row.behaviour.empty()) << row.stem;
    for (std::string_view slot : {row.blueFirst, row.blueSecond, row.redFirst, row.redSecond})
      if (!slot.empty()) {
        EXPECT_TRUE(slotNames.insert(slot).second) << "slot used twice: " << slot;
      }
  }
}

TEST(WeaponTable, NumbersOutsideTheCatalogueHaveNoRow) {
  for (int number : {0, -1, 41, 50}) EXPECT_EQ(FindWeaponSlots(number), nullptr) << number;
}

TEST(WeaponTable, EveryPrefabLoadsAndDrawsWithArtThatExists) {
  PrepareWeapons();
  int withArt = 0;
  for (const WeaponSlots& row : WeaponSlotTable()) {
    if (row.prefab.empty()) continue;
    ++withArt;
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load(std::string(row.prefab), &errors);
    ASSERT_TRUE(prefab) << row.prefab << ": " << (errors.empty() ? "" : errors.front());
    rd::World world;
    rd::GameObject* weapon = rd::Instantiate(world, *prefab);
    EXPECT_EQ(weapon->tag, "arme") << row.prefab;
    for (auto* sprite : weapon->GetComponentsInChildren<rd::SpriteRenderer>(true))
      EXPECT_NE(rd::SpriteAtlas::Global().Find(sprite->sprite), nullptr) << row.prefab << " " << sprite->sprite;
  }
  EXPECT_GT(withArt, 0);
}

// The fight scene's pools are found by the table's names: a misspelt pool would leave its weapon
// with nothing to fire and would never be removed for the side that does not use it.
TEST(WeaponTable, EveryPoolOfTheTableIsInTheFightSceneWithShotsThatLoad) {
  PrepareWeapons();
  std::ifstream file(rd::AssetsPath("prefabs/scenes/GamePlay.json"));
  nlohmann::json scene = nlohmann::json::parse(file, nullptr, true, true);
  std::map<std::string, nlohmann::json> pools;
  for (auto& root : scene["children"])
    if (root.value("name", "") == "Pools")
      for (auto& pool : root["children"]) pools[pool["name"]] = pool;
  int named = 0;
  for (const WeaponSlots& row : WeaponSlotTable())
    for (std::string_view name : {row.bluePool, row.redPool}) {
      if (name.empty()) continue;
      ++named;
      auto pool = pools.find(std::string(name));
      ASSERT_NE(pool, pools.end()) << name;
      ASSERT_FALSE(pool->second["children"].empty()) << name;
      for (auto& shot : pool->second["children"]) {
        EXPECT_FALSE(shot.value("active", true)) << name << ": a pool's shots wait hidden";
        std::vector<std::string> errors;
        EXPECT_TRUE(rd::PrefabLibrary::Default().Load(shot["prefab"].get<std::string>(), &errors)) << (errors.empty() ? "" : errors.front());
      }
    }
  EXPECT_EQ(named, static_cast<int>(pools.size())) << "every pool in the scene belongs to a row";
}

}  // namespace
}  // namespace game
