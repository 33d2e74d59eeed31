// The weapon catalogue: rows numbered in order, consistent slots, and a prefab that loads for
// every weapon that has art; a broken row is refused with its JSON pointer.
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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
#include "game/core/weapon_catalogue.h"
#include "game/weapons/attach_weapon.h"

namespace game {
namespace {

TEST(WeaponTable, RowsAreFoundByTheirWeaponNumber) {
  // An empty catalogue would let the loop below pass without checking a thing.
  ASSERT_GT(WeaponCatalogue::Global().count(), 0);
  int number = 0;
  // Rows must be numbered 1, 2, 3 and so on without gaps. Comparing addresses also shows that Find
  // returns the stored row itself and not a copy.
  for (const WeaponSlots& row : WeaponCatalogue::Global().rows()) {
    EXPECT_EQ(row.number, ++number);
    EXPECT_EQ(WeaponCatalogue::Global().Find(row.number), &row);
  }
}

// A row that would arm a fighter wrongly is refused whole, with the file and pointer of the value.
TEST(WeaponTable, ABrokenRowIsRefusedNamingItsPointer) {
  // A row with one object per side and no pools or price. Every case starts from two of these and
  // spoils one value, so the error must come from that value.
  const nlohmann::json good = {{"number", 1}, {"stem", "Sword"}, {"name", "Sword"}, {"blue", {"Sword1"}},
                               {"red", {"Sword2"}}, {"behaviour", "Sword"}, {"prefab", "weapons/sword.json"}};
  // The expected text is a fragment of the message: the first case includes the file name as well,
  // while the others start at the JSON pointer.
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> breakIt;
    const char* error;
  } cases[] = {
      {"a number out of order", [](auto& rows) { rows[1]["number"] = 3; }, "catalogue/weapons.json: /weapons/1/number: row 1 must be weapon 2"},
      {"a side without objects", [](auto& rows) { rows[0]["blue"] = nlohmann::json::array(); }, "/weapons/0/blue: expected one or two object names"},
      {"sides of different shapes", [](auto& rows) { rows[0]["red"] = {"Sword2", "Sword22"}; }, "/weapons/0/red: both sides hold the same number"},
      {"a pool on one side only", [](auto& rows) { rows[0]["pools"] = {{"blue", "Shots"}, {"red", ""}}; }, "/weapons/0/pools: both sides have a pool"},
      {"no stem", [](auto& rows) { rows[0].erase("stem"); }, "/weapons/0/stem: required field is missing"},
      {"a misspelt field", [](auto& rows) { rows[0]["prefabs"] = "x"; }, "/weapons/0/prefabs"},
      {"a price of no videos", [](auto& rows) { rows[0]["price"] = {{"video", 0}}; }, "/weapons/0/price/video"},
  };
  for (const Case& c : cases) {
    nlohmann::json rows = {good, good};
    // The second copy needs its own number, or each case would already be refused for rows out of
    // order.
    rows[1]["number"] = 2;
    c.breakIt(rows);
    // The catalogue is new for each case, so a count of 0 afterwards means that the refused load
    // kept neither row, not even the good one.
    WeaponCatalogue catalogue;
    std::vector<std::string> errors;
    EXPECT_FALSE(catalogue.Load({{"weapons", rows}}, &errors)) << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    // Only the first error is looked at, so the spoilt value has to be the first thing reported.
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << c.what << ": " << errors.front();
    EXPECT_EQ(catalogue.count(), 0) << c.what;
  }
  // The control for the cases above: the same two rows load when nothing is spoilt. It also shows
  // that the error list may be null.
  WeaponCatalogue catalogue;
  nlohmann::json rows = {good, good};
  rows[1]["number"] = 2;
  EXPECT_TRUE(catalogue.Load({{"weapons", rows}}, nullptr));
  EXPECT_EQ(catalogue.Find(2)->stem, "Sword");
}

TEST(WeaponTable, EachSideHasTheSameShapeOfSlotsAndPools) {
  // One set for all rows and both sides, so a name shared between two weapons, or between blue and
  // red of the same weapon, fails on its second insert. Empty second slots are skipped, as several
  // rows may leave them out.
  std::set<std::string> slotNames;
  for (const WeaponSlots& row : WeaponCatalogue::Global().rows()) {
    EXPECT_EQ(row.blueSecond.empty(), row.redSecond.empty()) << row.stem;
    EXPECT_EQ(row.bluePool.empty(), row.redPool.empty()) << row.stem;
    EXPECT_FALSE(row.behaviour.empty()) << row.stem;
    for (const std::string& slot : {row.blueFirst, row.blueSecond, row.redFirst, row.redSecond})
      if (!slot.empty()) {
        EXPECT_TRUE(slotNames.insert(slot).second) << "slot used twice: " << slot;
      }
  }
}

TEST(WeaponTable, NumbersOutsideTheCatalogueHaveNoRow) {
  // Valid numbers run from 1 to count(), so the values tried are 0, a negative, the first number
  // past the end and one nine further on.
  const int past = WeaponCatalogue::Global().count() + 1;
  for (int number : {0, -1, past, past + 9}) EXPECT_EQ(WeaponCatalogue::Global().Find(number), nullptr) << number;
}

TEST(WeaponTable, EveryPrefabLoadsAndDrawsWithArtThatExists) {
  PrepareWeapons();
  int withArt = 0;
  for (const WeaponSlots& row : WeaponCatalogue::Global().rows()) {
    // A weapon without a prefab has no art to check. The count of the others is tested at the end,
    // so a table whose prefabs were all blank could not pass.
    if (row.prefab.empty()) continue;
    ++withArt;
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load(std::string(row.prefab), &errors);
    // This has to be an ASSERT because the prefab is dereferenced just below. The message guards
    // against an empty error list before reading its first entry.
    ASSERT_TRUE(prefab) << row.prefab << ": " << (errors.empty() ? "" : errors.front());
    // Each prefab gets a world of its own, so nothing from an earlier weapon is in it.
    rd::World world;
    rd::GameObject* weapon = rd::Instantiate(world, *prefab);
    EXPECT_EQ(weapon->tag, "arme") << row.prefab;
    for (auto* sprite : weapon->GetComponentsInChildren<rd::SpriteRenderer>(true))
      EXPECT_NE(rd::SpriteAtlas::Global().Find(sprite->sprite), nullptr) << row.prefab << " " << sprite->sprite;
  }
  EXPECT_GT(withArt, 0);
}

// The last two arguments make malformed JSON throw, which fails the calling test, and let the
// files contain comments.
nlohmann::json ReadPrefabJson(const std::string& name) {
  std::ifstream file(rd::AssetsPath("prefabs/" + name));
  return nlohmann::json::parse(file, nullptr, true, true);
}

// The fight scene's pools are found by the table's names: a misspelt pool would leave its weapon
// with nothing to fire and would never be removed for the side that does not use it. Each pool
// is a prefab file of its own, so weapon families edit different files.
TEST(WeaponTable, EveryPoolOfTheTableIsInTheFightSceneWithShotsThatLoad) {
  PrepareWeapons();
  nlohmann::json scene = ReadPrefabJson("scenes/GamePlay.json");
  // Pool files keyed by the name the scene uses, gathered first so that the table's names can be
  // looked up in them.
  std::map<std::string, nlohmann::json> pools;
  for (auto& root : scene["children"])
    if (root.value("name", "") == "Pools")
      for (auto& pool : root["children"]) {
        ASSERT_TRUE(pool.contains("prefab")) << pool.value("name", "") << ": a pool keeps its own file";
        nlohmann::json file = ReadPrefabJson(pool["prefab"]);
        // The name is written both in the scene entry and in the pool's own file, and the two must
        // agree.
        EXPECT_EQ(file.value("name", ""), pool.value("name", "")) << pool["prefab"];
        pools[pool["name"]] = file;
      }
  int named = 0;
  for (const WeaponSlots& row : WeaponCatalogue::Global().rows())
    for (std::string_view name : {row.bluePool, row.redPool}) {
      if (name.empty()) continue;
      // Counts each pool name the table mentions, blue and red apart, for the comparison at the
      // end.
      ++named;
      auto pool = pools.find(std::string(name));
      ASSERT_NE(pool, pools.end()) << name;
      ASSERT_FALSE(pool->second["children"].empty()) << name;
      for (auto& shot : pool->second["children"]) {
        // A missing "active" counts as true, so each shot has to say explicitly that it starts
        // inactive.
        EXPECT_FALSE(shot.value("active", true)) << name << ": a pool's shots wait hidden";
        std::vector<std::string> errors;
        EXPECT_TRUE(rd::PrefabLibrary::Default().Load(shot["prefab"].get<std::string>(), &errors)) << (errors.empty() ? "" : errors.front());
      }
    }
  // Every name was found above, so equal totals rule out a leftover pool. They also rule out
  // sharing: with three pools and four mentions the counts would differ.
  EXPECT_EQ(named, static_cast<int>(pools.size())) << "every pool in the scene belongs to a row";
}

}  // namespace
}  // namespace game
