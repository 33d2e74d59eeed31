// The designer data of the collection screen agrees with the catalogue, the weapon poses and the
// weapon pictures: a tile pointing at a pose or picture nobody defined would show a blank figure.
#include "engine/core/assets_dir.h"
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/rig_library.h"
#include "engine/services/file_resources.h"
#include "game/core/display_names.h"
#include "game/core/weapon_catalogue.h"
#include "game/strings_sound/string_resource_manager.h"

namespace {

nlohmann::json ReadAsset(const std::string& path) {
  std::ifstream in(rd::AssetsPath(path));
  return nlohmann::json::parse(in, nullptr, true, true);
}

// Every component of that type in the prefab tree, in tree order.
void Collect(const nlohmann::json& object, const std::string& type, std::vector<nlohmann::json>* out) {
  for (const auto& c : object.value("components", nlohmann::json::array()))
    if (c.value("type", "") == type) out->push_back(c);
  for (const auto& child : object.value("children", nlohmann::json::array())) Collect(child, type, out);
}

class CollectionData : public ::testing::Test {
 protected:
  nlohmann::json screen = ReadAsset("prefabs/ui/collection.json");
  nlohmann::json catalogue = ReadAsset("catalogue/catalogue.json");
  std::vector<nlohmann::json> Tiles(const std::string& type) {
    std::vector<nlohmann::json> out;
    Collect(screen, type, &out);
    return out;
  }
};

TEST_F(CollectionData, CharacterTilesFollowTheCatalogue) {
  std::vector<std::string> ids;
  for (const auto& tile : Tiles("UICharacterElement")) ids.push_back(tile["id"]);
  EXPECT_EQ(ids, catalogue["listIdCharacter"].get<std::vector<std::string>>());
}

TEST_F(CollectionData, EachWeaponTileHoldsItsWeaponInADefinedPose) {
  rd::RigLibrary poses;
  std::vector<std::string> errors;
  ASSERT_TRUE(poses.LoadFile(rd::AssetsPath("rigs/weapon_poses.json"), &errors))
      << (errors.empty() ? "" : errors[0]);
  nlohmann::json weaponArt = ReadAsset("prefabs/weapons/sprites/weapons.json");
  std::set<std::string> pictures;
  for (const auto& item : weaponArt["sprites"].items()) pictures.insert(item.key());
  auto tiles = Tiles("UIWeaponElement");
  ASSERT_EQ(static_cast<int>(tiles.size()), game::WeaponCatalogue::Global().count());
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]["weaponIndex"], i);
    const rd::RigAnimation* pose = poses.FindAnimation(tiles[i]["idAnimation"].get<std::string>());
    ASSERT_TRUE(pose) << tiles[i]["idAnimation"];
    EXPECT_TRUE(pictures.count(pose->held.sprite)) << pose->name << " holds " << pose->held.sprite;
  }
  EXPECT_TRUE(poses.FindAnimation("Idle/Idle"));
}

TEST_F(CollectionData, WingTilesAreNoWingThenOneToFour) {
  auto tiles = Tiles("UIWingElement");
  ASSERT_EQ(tiles.size(), catalogue["listIdWing"].size() + 1);
  EXPECT_TRUE(tiles[0].value("wing0", false));
  for (size_t i = 1; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]["wingIndex"], i);
    EXPECT_FALSE(tiles[i].value("wing0", false));
  }
}

// The screen's own names stand in for the string table; they must be the English table's, or a
// tile the table lost would quietly show a name players never saw elsewhere.
TEST_F(CollectionData, CharacterNamesAreTheEnglishTablesInTileOrder) {
  rd::FileResources assets(rd::AssetsPath());
  game::StringResourceManager english([&](const std::string& path) { return assets.ReadText(path); });
  ASSERT_TRUE(english.LoadStrings());
  std::vector<nlohmann::json> screens;
  Collect(screen, "UICharacterManager", &screens);
  ASSERT_EQ(screens.size(), 1u);
  auto names = screens[0]["characterName"].get<std::vector<std::string>>();
  std::vector<nlohmann::json> tiles = Tiles("UICharacterElement");
  ASSERT_EQ(names.size(), tiles.size());
  for (size_t i = 0; i < tiles.size(); ++i)
    EXPECT_EQ(names[i], english.GetString(game::CharacterNameKey(tiles[i]["id"]))) << tiles[i]["id"];
}

}  // namespace
