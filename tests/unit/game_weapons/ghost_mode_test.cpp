// Ghost mode's round trip: every object under the fighter on the ghost layer and faded, then each
// back on its own layer with its own alpha.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/weapons/ghost_mode.h"

namespace game {
namespace {

class GhostModeTest : public ::testing::Test {
 protected:
  GhostModeTest() {
    root = world.CreateObject("Perso 2");
    root->SetLayer(11);
    torso = Part("Corps", root, 11, 1);
    weapon = Part("Hache2", root, 12, 1);
    invincible = Part("Bras", root, 20, 1);  // made intangible by its own hit counter
    hiddenEffect = Part("Effet", weapon, 12, 0);
  }
  rd::GameObject* Part(const char* name, rd::GameObject* parent, int layer, float alpha) {
    rd::GameObject* o = world.CreateObject(name, parent);
    o->SetLayer(layer);
    o->AddComponent<rd::SpriteRenderer>()->alpha = alpha;
    return o;
  }
  static float Alpha(rd::GameObject* o) { return o->GetComponent<rd::SpriteRenderer>()->alpha; }

  rd::World world;
  rd::GameObject *root, *torso, *weapon, *invincible, *hiddenEffect;
};

TEST_F(GhostModeTest, EnteringGhostsEverythingAndLeavingRestoresEachOwnLook) {
  GhostMode ghost;
  ghost.Enter(*root);
  for (rd::GameObject* o : {root, torso, weapon, invincible, hiddenEffect}) {
    EXPECT_EQ(o->layer(), LayerNumber(Layer::Ghost)) << o->name;
    EXPECT_FLOAT_EQ(Alpha(o == root ? torso : o), GhostMode::kTranslucent) << o->name;
  }
  ghost.Enter(*root, GhostMode::kInvisible);  // a second move while ghosted
  EXPECT_FLOAT_EQ(Alpha(torso), 0);
  ghost.Exit();
  struct Row { rd::GameObject* o; int layer; float alpha; };
  for (Row row : {Row{torso, 11, 1}, Row{weapon, 12, 1}, Row{invincible, 20, 1}, Row{hiddenEffect, 12, 0}}) {
    EXPECT_EQ(row.o->layer(), row.layer) << row.o->name;
    EXPECT_FLOAT_EQ(Alpha(row.o), row.alpha) << row.o->name;
  }
  EXPECT_EQ(root->layer(), 11);
  EXPECT_FALSE(ghost.active());
}

TEST_F(GhostModeTest, LeavingWithoutEnteringChangesNothingAndAGonePartIsSkipped) {
  GhostMode ghost;
  ghost.Exit();
  EXPECT_EQ(torso->layer(), 11);
  ghost.Enter(*root);
  world.Destroy(weapon);
  world.Frame(0);
  ghost.Exit();
  EXPECT_EQ(torso->layer(), 11);
}

// A weapon that stays solid: its tagged parts fade with the fighter but keep hitting from their
// own layer, and the rest of the fighter is ghosted as usual.
TEST_F(GhostModeTest, PartsWithTheSolidTagFadeButKeepTheirLayer) {
  weapon->tag = "arme";
  GhostMode ghost;
  ghost.Enter(*root, GhostMode::kTranslucent, "arme");
  EXPECT_EQ(weapon->layer(), 12);
  EXPECT_FLOAT_EQ(Alpha(weapon), GhostMode::kTranslucent);
  EXPECT_EQ(torso->layer(), LayerNumber(Layer::Ghost));
  EXPECT_EQ(hiddenEffect->layer(), LayerNumber(Layer::Ghost)) << "an untagged child of the weapon is ghosted";
  ghost.Exit();
  EXPECT_EQ(weapon->layer(), 12);
  EXPECT_EQ(torso->layer(), 11);
  EXPECT_EQ(hiddenEffect->layer(), 12);
}

}  // namespace
}  // namespace game
