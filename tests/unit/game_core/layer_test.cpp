/*
 * Compares the layer names and numbers fixed in the code with those of a physics layer matrix.
 * CheckLayerNames returns its findings as text, empty when both sides agree, so a failing
 * comparison prints the mismatch itself.
 */
#include <gtest/gtest.h>

#include "engine/core/assets_dir.h"
#include "game/core/layer.h"

namespace game {
namespace {

TEST(LayerTest, TheShippedMatrixNamesEveryLayerAsTheCodeDoes) {
  std::string error;
  auto matrix = rd::LayerMatrix::Load(rd::AssetsPath("physics/layers.json"), &error);
  ASSERT_TRUE(matrix) << error;
  EXPECT_EQ(CheckLayerNames(*matrix), "");
}

// A layer moved to another number, renamed, or left out of the data: each is named with the
// number the code expects it at.
TEST(LayerTest, ADataLayerThatDiffersFromTheCodeIsReported) {
  struct Case {
    const char* what;
    const char* names;
    const char* report;
  } cases[] = {
      {"renumbered", R"({"8": "BlueFighter", "9": "BlueWeapon", "10": "Ground", "11": "RedFighter", "12": "RedWeapon",
                         "17": "Terrain", "18": "BlueWeaponSpecial", "19": "RedWeaponSpecial", "20": "Ghost"})",
       "physics/layers.json: /names/16: the game's layer Terrain is named \"\"\n"},
      {"renamed", R"({"8": "BlueFighter", "9": "BlueWeapon", "10": "Floor", "11": "RedFighter", "12": "RedWeapon",
                      "16": "Terrain", "18": "BlueWeaponSpecial", "19": "RedWeaponSpecial", "20": "Ghost"})",
       "physics/layers.json: /names/10: the game's layer Ground is named \"Floor\"\n"},
  };
  // Each case is wrapped into a matrix holding nothing but names, which still parses, as the
  // comparison is a separate step. With Terrain moved to 17, the one line reported is about slot
  // 16, found empty; the name at 17 gets no line of its own.
  for (const Case& c : cases) {
    std::string error;
    auto matrix = rd::LayerMatrix::Parse(std::string(R"({"names": )") + c.names + "}", &error);
    ASSERT_TRUE(matrix) << c.what << ": " << error;
    EXPECT_EQ(CheckLayerNames(*matrix), c.report) << c.what;
  }
}

}  // namespace
}  // namespace game
