/*
 * Checks the table that says which layers collide, first by itself and then in a running world.
 * The table tests set pairs in code or parse them from JSON, where a failed parse gives no matrix
 * and fills in the error text. The world tests drop a ball on the ground and change its layer, the
 * matrix or the ground's collider on the way, to see that existing fixtures follow the new rule.
 */
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include "engine/physics/layer_matrix.h"
#include "physics_fixture.h"

namespace rd {
namespace {

TEST(LayerMatrix, EveryPairCollidesUntilIgnored) {
  LayerMatrix m;
  EXPECT_TRUE(m.Collides(0, 31));
  m.Set(31, 3, false);
  EXPECT_FALSE(m.Collides(3, 31));  // symmetric
  EXPECT_FALSE(m.Collides(31, 3));
  EXPECT_TRUE(m.Collides(3, 3));
  // The mask has a bit for each layer that 3 collides with: all 32 except bit 31.
  EXPECT_EQ(m.CollisionMask(3), kAllLayers & ~LayerBit(31));
  // Layers run from 0 to 31; a number outside that range collides with nothing and is no error.
  EXPECT_FALSE(m.Collides(-1, 0));
  EXPECT_FALSE(m.Collides(0, 32));
}

TEST(LayerMatrix, ParsesNamesAndNumbers) {
  std::string error;
  // A pair may mix a name and a number, and may hold the same layer twice, which stops that layer
  // from colliding with itself.
  auto m = LayerMatrix::Parse(R"({"names": {"8": "Blue", "20": "Ghost"}, "ignore": [["Ghost", 8], [5, 5]]})", &error);
  ASSERT_TRUE(m) << error;
  EXPECT_FALSE(m->Collides(20, 8));
  EXPECT_FALSE(m->Collides(5, 5));
  EXPECT_TRUE(m->Collides(20, 5));
  EXPECT_EQ(m->LayerOf("Ghost"), 20);
  EXPECT_EQ(m->NameOf(8), "Blue");
  EXPECT_EQ(m->LayerOf("Nobody"), -1);
}

// Each text has one fault, and the error must mention the part given beside it, so that whoever
// edits the table can find the entry. An unknown key such as "ignored" is refused too and not
// skipped.
TEST(LayerMatrix, BadTablesNameTheProblem) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {"[1, 2]", "not a JSON object"},
      {"{\"ignore\": [[\"Nobody\", 1]]}", "Nobody"},
      {"{\"ignore\": [[1, 32]]}", "32"},
      {"{\"ignore\": [[1]]}", "pair"},
      {"{\"ignore\": {}}", "list"},
      {"{\"names\": {\"40\": \"X\"}}", "40"},
      {"{\"names\": {\"4x\": \"X\"}}", "4x"},
      {"{\"names\": {\"4\": \"\"}}", "non-empty"},
      {"{\"ignored\": []}", "ignored"},
      {"{", "not a JSON object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(LayerMatrix::Parse(c.json, &error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
  }
}

// Reads the real data file, so a change to its layer numbers or ignored pairs has to be matched
// here.
TEST(LayerMatrix, ShippedTableKeepsGhostsOffFightersButOnTheGround) {
  std::string error;
  auto m = LayerMatrix::Load(rd::AssetsPath("physics/layers.json"), &error);
  ASSERT_TRUE(m) << error;
  int ghost = m->LayerOf("Ghost");
  EXPECT_EQ(ghost, 20);
  for (int fighterLayer : {8, 9, 11, 12, 18, 19}) EXPECT_FALSE(m->Collides(ghost, fighterLayer)) << fighterLayer;
  EXPECT_TRUE(m->Collides(ghost, 10));
  EXPECT_FALSE(m->Collides(8, 9));  // own weapon
  EXPECT_TRUE(m->Collides(8, 12));  // the other's weapon
  EXPECT_TRUE(m->Collides(9, 12));  // weapons clash
}

TEST(LayerMatrix, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(LayerMatrix::Load("/nonexistent/layers.json", &error));
  EXPECT_NE(error.find("/nonexistent/layers.json"), std::string::npos);
}

// A ball dropped onto the ground rests on it or falls through, as the matrix says.
class LayerFilterTest : public PhysicsTest {
 protected:
  // The matrix is set before the ground and the ball exist, so both start out with their pair, 8
  // and 10, ignored.
  void SetUp() override {
    LayerMatrix m;
    m.Set(8, 10, false);
    physics.SetLayerMatrix(m);
    Ground(10);
    ball = Ball("Ball", {0, 1}, 0.5f, 8);
  }
  // On the ground the ball's centre is at 0.5, and a falling ball soon passes 0.3. It starts at 1,
  // so the answer means something only after enough steps.
  bool Resting() const { return ball->transform.position().y > 0.3f; }
  GameObject* ball = nullptr;
};

TEST_F(LayerFilterTest, IgnoredLayersPassThrough) {
  Step(60);
  EXPECT_FALSE(Resting());
}

TEST_F(LayerFilterTest, ChangingTheLayerRefilters) {
  Step(5);
  // No rule names layer 0, so it collides with the ground by default. After five steps the ball
  // has not yet reached the surface.
  ball->SetLayer(0);
  Step(60);
  EXPECT_TRUE(Resting());
  ball->SetLayer(8);  // now ignored again: drops through from rest
  Step(60);
  EXPECT_FALSE(Resting());
}

TEST_F(LayerFilterTest, ChangingTheMatrixRefilters) {
  physics.SetLayerCollision(8, 10, true);
  Step(60);
  EXPECT_TRUE(Resting());
  // The layers are given in the other order, which must hit the same pair, and the contact the
  // ball is resting on has to be let go.
  physics.SetLayerCollision(10, 8, false);
  Step(60);
  EXPECT_FALSE(Resting());
}

TEST_F(LayerFilterTest, ReenabledColliderCollidesAgain) {
  physics.SetLayerCollision(8, 10, true);
  auto* ground = world.Find("Ground")->GetComponent<BoxCollider>();
  ground->SetEnabled(false);
  Step(5);
  // Five steps are too few for the ball to reach the ground, so it still meets the collider that
  // was switched on again.
  ground->SetEnabled(true);
  Step(60);
  EXPECT_TRUE(Resting());
}

}  // namespace
}  // namespace rd
