// The roster's art as shipped: every catalogue character has its seven part pictures and its
// preview skin, and the four wings are in the atlas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/rig_library.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "game/core/game_setup.h"
#include "game/core/setting.h"

namespace game {
namespace {

TEST(ReSkinArt, EveryCharacterHasItsPartsAndPreviewAndEveryWingItsPicture) {
  rd::World world;
  rd::Resources& assets = rd::Services::Of(world).resources();
  std::vector<std::string> errors;
  rd::SpriteAtlas atlas;
  rd::RigLibrary rigs;
  // Both folders load into one atlas, so a part picture may come from either of them.
  EXPECT_TRUE(atlas.LoadFolder(assets.FullPath("sprites"), &errors));
  EXPECT_TRUE(atlas.LoadFolder(assets.FullPath("rigs/sprites"), &errors));
  EXPECT_TRUE(rigs.LoadFolder(assets.FullPath("rigs"), &errors));
  // Load errors are reported without stopping, so one run lists every broken asset along with the
  // missing pictures.
  for (const std::string& e : errors) ADD_FAILURE() << e;
  std::string error;
  std::optional<Setting> catalogue = LoadCatalogue(world, &error);
  ASSERT_TRUE(catalogue) << error;
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(catalogue->listIdCharacter.empty());

  for (const std::string& id : catalogue->listIdCharacter) {
    for (const char* suffix : {"_head", "_body1", "_body2", "_hand1", "_hand2", "_foot1", "_foot2"})
      EXPECT_NE(atlas.Find(id + suffix), nullptr) << id << suffix;
    const rd::RigSkin* skin = rigs.FindSkin("Char/" + id);
    // Fatal, since the next loop reads through the pointer; characters after this one then go
    // unchecked.
    ASSERT_NE(skin, nullptr) << id;
    for (const rd::RigPartLook& look : skin->parts) {
      // A part may name no picture at all, and only named ones have to exist.
      if (look.sprite.empty()) continue;
      EXPECT_NE(atlas.Find(look.sprite), nullptr) << id << " " << look.sprite;
    }
  }
  // Wings are numbered from 1 and kWingCount is itself a valid number, hence the inclusive bound.
  for (int wing = 1; wing <= kWingCount; ++wing) EXPECT_NE(atlas.Find("wing_" + std::to_string(wing)), nullptr) << wing;
}

}  // namespace
}  // namespace game
