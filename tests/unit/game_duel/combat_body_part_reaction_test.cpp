// Body-part reactions: a weapon strike stuns the own fighter's torso, and pressing against the
// other fighter's body makes a part intangible for a while.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/layer.h"
#include "game/duel/balance.h"
#include "game/duel/game_manager.h"
#include "game/duel/body_part_reaction.h"

namespace game {
namespace {

// Checks what a fighter's body part does with the contacts it receives. The fixture builds two
// fighter roots with a torso each and hangs the part under under the second one, so a strike's
// stun should reach torsos[1] and leave torsos[0] alone. Contacts are built by hand and passed
// straight to OnCollisionEnter; fixed steps then run down the counter that brings a ghosted part
// back.
class BodyPartReactionTest : public ::testing::Test {
 protected:
  BodyPartReactionTest() {
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    for (const char* name : {"Perso", "Perso 2"}) {
      rd::GameObject* root = world.CreateObject(name);
      torsos.push_back(world.CreateObject("Corps", root)->AddComponent<Balance>());
    }
    rd::GameObject* arm = world.CreateObject("Bras", torsos[1]->gameObject().parent());
    arm->SetLayer(11);
    part = arm->AddComponent<BodyPartReaction>();
    world.Frame(0.f);
  }

  rd::Collision Contact(const char* tag, int layer, rd::Vec2 relativeVelocity = {}) {
    rd::Collision c;
    c.otherTag = tag;
    c.otherLayer = layer;
    c.relativeVelocity = relativeVelocity;
    return c;
  }

  rd::World world;
  GameManager* config = nullptr;
  std::vector<Balance*> torsos;
  BodyPartReaction* part = nullptr;
};

TEST_F(BodyPartReactionTest, AWeaponStrikeStunsOnlyTheOwnFightersTorsoByTheStrikesSpeed) {
  // The velocity {3, 4} has length 5, a whole number for the strike's speed.
  part->OnCollisionEnter(Contact("arme", 9, {3, 4}));
  EXPECT_FLOAT_EQ(torsos[1]->stun, 115);
  EXPECT_FLOAT_EQ(torsos[0]->stun, 0);
  part->OnCollisionEnter(Contact("sol", 10, {3, 4}));
  EXPECT_FLOAT_EQ(torsos[1]->stun, 115);
}

TEST_F(BodyPartReactionTest, RepeatedBodyContactsGhostThePartUntilItsCounterRunsOut) {
  struct Case {
    bool coop;
    int backOn;
  } cases[] = {{false, 11}, {true, 8}};
  for (const Case& c : cases) {
    config->TwoPlayerSurvival = c.coop;
    // The cases share one part, so its counter and layer are put back before each run.
    part->intangibleSteps = 0;
    part->gameObject().SetLayer(11);
    for (int i = 0; i < 3; ++i) part->OnCollisionEnter(Contact("membre", 8));
    EXPECT_EQ(part->gameObject().layer(), 11);  // 60: still solid
    part->OnCollisionEnter(Contact("tete", 8));
    EXPECT_EQ(part->gameObject().layer(), LayerNumber(Layer::Ghost));
    // Four contacts add up to 80, 20 apiece, and each step takes one off: the part is still a
    // ghost after 79 steps and returns on the 80th.
    for (int i = 0; i < 79; ++i) world.FixedStep();
    EXPECT_EQ(part->gameObject().layer(), LayerNumber(Layer::Ghost));
    world.FixedStep();
    EXPECT_EQ(part->gameObject().layer(), c.backOn) << "coop " << c.coop;
  }
}

}  // namespace
}  // namespace game
