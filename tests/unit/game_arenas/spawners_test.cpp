// Spawners, pickups, portals with objects, and the designer values that must not load: pieces that
// need prefabs or several bodies, on a fake clock.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets_dir.h"
#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab_library.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/install.h"
#include "game/arenas/hazards/arena_links.h"
#include "game/arenas/hazards/enemy_spawner.h"
#include "game/arenas/hazards/meteor_shower.h"
#include "game/arenas/hazards/portal.h"
#include "game/arenas/hazards/teleportable.h"
#include "game/arenas/register_arena_types.h"
#include "game/arenas/scenery/collide_reset_jump.h"
#include "game/arenas/scenery/mountain.h"
#include "game/arenas/scenery/parallax.h"
#include "game/arenas/scenery/water_movement.h"

namespace game {
namespace {

// The tests call for a RigidBody on every copy of this prefab, and the portal test passes on its
// own layer.
constexpr const char* kCrate = "arenas/hazards/crate.json";

// Runs the pieces in a real physics world with the shipped layer matrix, because the crate prefab
// brings a body. A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on a
// half-built world.
class SpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto matrix = rd::LayerMatrix::Load(rd::AssetsPath("physics/layers.json"), &error);
    ASSERT_TRUE(matrix) << error;
    rd::PhysicsWorld::Install(world_, *matrix);
  }
  // Advances the world in 0.02 s steps, 50 to the second. Adding 0.5 before the cast rounds to the
  // nearest step, so a float product just under a whole number does not lose a frame: 1.1 s gives
  // 55 frames, 0.3 s gives 15.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) world_.Frame(0.02f);
  }
  // A pool keeps its copies for reuse, so its size says nothing about what is in play; active
  // copies are the ones currently out.
  static int Out(const std::vector<rd::GameObject*>& copies) {
    int n = 0;
    for (auto* c : copies) n += c->activeSelf();
    return n;
  }
  // Declared before world_ so that it is destroyed after it: prefab references held by components
  // in the world point at this library.
  rd::PrefabLibrary library_{rd::AssetsPath("prefabs")};
  rd::World world_;
};

// Ticks fall about every second, and the first 1.1 s puts each check just past a tick instead of
// on it. With a life of 2.5 s, the copies dropped at about 2 s and 3 s are both still out at 4 s,
// so that tick finds no free copy. They return at about 4.5 s and 5.5 s, in time for the later
// ticks.
TEST_F(SpawnerTest, MeteorShowerDropsOnlyWhileEnabledSkipsWhenThePoolIsOutAndKeepsGoing) {
  auto* shower = world_.CreateObject("Shower")->AddComponent<MeteorShower>();
  shower->spawnPrefab = rd::PrefabRef(&library_, kCrate);
  shower->pooledAmount = 2;
  shower->fireTime = 1;
  shower->lifeTime = 2.5f;
  Seconds(1.1f);
  EXPECT_EQ(Out(shower->spawnCopies()), 0) << "nothing while Enable is clear";
  shower->Enable = true;
  Seconds(1);
  EXPECT_EQ(Out(shower->spawnCopies()), 1) << "the next tick drops";
  Seconds(1);
  EXPECT_EQ(Out(shower->spawnCopies()), 2);
  Seconds(0.4f);
  // Gives both copies a speed that a fresh drop must not inherit. One reused without a reset would
  // still carry the -30 and fail the -25 bound below.
  for (auto* meteor : shower->spawnCopies()) meteor->GetComponent<rd::RigidBody>()->SetVelocity({0, -30});
  Seconds(0.6f);  // a tick with both still out: skipped
  EXPECT_EQ(Out(shower->spawnCopies()), 2);
  Seconds(3);  // they come back and are dropped again, still and from the top
  EXPECT_GE(Out(shower->spawnCopies()), 1);
  for (auto* meteor : shower->spawnCopies())
    if (meteor->activeSelf()) {
      EXPECT_GT(meteor->GetComponent<rd::RigidBody>()->velocity().y, -25);
    }
}

// The link's callback is the only way the test learns of a spawn, so the size of told counts
// spawns and its entries are the spawned objects themselves.
TEST_F(SpawnerTest, EnemySpawnerPlacesRelativeToItselfAndTellsTheSurvivalLink) {
  std::vector<rd::GameObject*> told;
  ArenaLinks::Of(world_).enemySpawned = [&](rd::GameObject& e) { told.push_back(&e); };
  rd::GameObject* o = world_.CreateObject("Spawner");
  o->transform.SetPosition({100, 50});
  auto* spawner = o->AddComponent<EnemySpawner>();
  spawner->spawnPrefab = rd::PrefabRef(&library_, kCrate);
  spawner->pooledAmount = 1;
  spawner->firstSpawnTime = 0.5f;
  // Equal bounds take the chance out of the placement: from a spawner at (100, 50) the enemy must
  // appear at 100 + 2 = 102 and 50 + 3 = 53.
  spawner->MinPosition = spawner->MaxPosition = 2;
  spawner->spawnHeightMin = spawner->spawnHeightMax = 3;
  Seconds(0.5f);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NEAR(told[0]->transform.position().x, 102, 0.05f);
  EXPECT_NEAR(told[0]->transform.position().y, 53, 0.05f);
  Seconds(10);  // its one enemy is still out: no second spawn
  EXPECT_EQ(told.size(), 1u);
}

// Contacts are delivered by calling OnTriggerEnter directly, so the test and not the physics step
// decides when the crate meets a portal. Each portal moves it by the end of the next frame, which
// is why a Frame follows every call before the position is read.
TEST_F(SpawnerTest, TeleportableObjectGoesThroughAndCannotComeStraightBack) {
  auto make = [&](const char* name, rd::Vec2 at) {
    rd::GameObject* o = world_.CreateObject(name);
    o->transform.SetPosition(at);
    return o->AddComponent<Portal>();
  };
  Portal* a = make("A", {0, 0});
  Portal* b = make("B", {8, 0});
  // The links go both ways and name the other portal's object, not its component, so both portals
  // have to exist before either is linked.
  a->OtherPortal.Reset(&b->gameObject());
  b->OtherPortal.Reset(&a->gameObject());
  rd::GameObject* crate = rd::PrefabRef(&library_, kCrate).Instantiate(world_);
  auto* body = crate->GetComponent<rd::RigidBody>();
  // Without gravity the crate stays where a portal puts it, even over the 0.3 s wait.
  body->SetGravityScale(0);
  world_.Frame(0.02f);
  rd::Collision entry;
  entry.other = crate;
  entry.otherLayer = crate->layer();
  a->OnTriggerEnter(entry);
  world_.Frame(0.02f);
  EXPECT_NEAR(crate->transform.position().x, 8, 0.05f);
  EXPECT_FALSE(body->freezeRotation()) << "its own constraints are back";
  b->OnTriggerEnter(entry);  // just arrived: B ignores it
  world_.Frame(0.02f);
  EXPECT_NEAR(crate->transform.position().x, 8, 0.05f);
  Seconds(0.3f);  // 15 steps later B sends it back
  b->OnTriggerEnter(entry);
  world_.Frame(0.02f);
  EXPECT_NEAR(crate->transform.position().x, 0, 0.05f);
}

// The second touch follows with no frame between, as when two fighters reach the pickup in the
// same step. The pickup therefore has to refuse the second taker by itself and cannot rely on a
// later update.
TEST_F(SpawnerTest, GrowthPickupGrowsTheFirstTakerOnceAndNobodyAfter) {
  rd::GameObject* pickup = world_.CreateObject("Pickup");
  auto* grow = pickup->AddComponent<CollideResetJump>();
  auto fighter = [&](const char* name) {
    rd::GameObject* root = world_.CreateObject(name);
    // The touch comes from a part, while the growth belongs to the whole fighter: touching the
    // first child must also enlarge its sibling.
    for (const char* part : {"Corps", "Tete"}) world_.CreateObject(part, root)->SetLayer(11);
    return root;
  };
  rd::GameObject* first = fighter("Perso 2");
  rd::GameObject* second = fighter("Perso 3");
  world_.Frame(0.02f);
  rd::Collision touch;
  touch.otherLayer = 11;
  touch.other = first->children()[0];
  grow->OnTriggerEnter(touch);
  touch.other = second->children()[0];
  grow->OnTriggerEnter(touch);
  EXPECT_EQ(first->transform.localScale(), (rd::Vec2{1, 1})) << "the root does not grow its parts a second time";
  // lossyScale includes the parents' scale, so growing the root as well would show here as 1.3 x
  // 1.3 = 1.69.
  for (auto* part : first->children()) EXPECT_NEAR(part->transform.lossyScale().x, 1.3f, 1e-5f);
  for (auto* part : second->children()) EXPECT_EQ(part->transform.lossyScale(), (rd::Vec2{1, 1}));
  EXPECT_FALSE(pickup->activeSelf());
}

// The camera starts 30 units away from the layer, and that distance must not count as camera
// movement: the first frame leaves the layer at the origin, and only the later move from 30 to 31
// shifts it.
TEST_F(SpawnerTest, ParallaxLayerStartsFromTheCameraWithoutAJump) {
  rd::GameObject* camera = world_.CreateObject("Main Camera");
  camera->transform.SetPosition({30, 10});
  rd::GameObject* layer = world_.CreateObject("Hills");
  layer->AddComponent<Parallax>()->Speed = 2;
  world_.Frame(0.02f);
  EXPECT_EQ(layer->transform.position(), (rd::Vec2{0, 0}));
  camera->transform.SetPosition({31, 10});
  world_.Frame(0.02f);
  EXPECT_NEAR(layer->transform.position().x, -0.04f, 1e-5f);  // against the camera, Speed x step
}

TEST_F(SpawnerTest, RockRegrowsFromNothingEachTimeItIsShown) {
  rd::GameObject* rock = world_.CreateObject("Rock");
  auto* m = rock->AddComponent<Mountain>();
  m->maxSize = 0.1f;
  m->growthRatio = 10;
  // The second round is the real check: it can start from zero again only if hiding the rock
  // cleared the size reached in the first. The 300 frames are 6 s, enough for the growth to settle
  // at 10 x 0.1 = 1.
  for (int showing = 0; showing < 2; ++showing) {
    rock->SetActive(true);
    world_.Frame(0.02f);
    EXPECT_EQ(rock->transform.localScale().y, 0) << "showing " << showing;
    for (int i = 0; i < 300; ++i) world_.Frame(0.02f);
    EXPECT_NEAR(m->currentSize, 1.0f, 0.01f);  // growthRatio x maxSize
    rock->SetActive(false);
    EXPECT_EQ(m->currentSize, 0);
  }
}

// Values that would make a piece divide by zero or grow without bound are refused at load.
TEST(HazardFieldsTest, ValuesThatBreakThePiecesAreLoadErrors) {
  // A case gives only the fields it is about. The accepted cases matter as much as the refused
  // ones, since they show that the check does not reject usable values of the same fields.
  struct Case { const char* type; const char* fields; bool refused; };
  for (Case c : {Case{"Montagne", R"({"rationTaille": 0})", true},
                 Case{"Montagne", R"({"rationGrossi": 0.4})", true},
                 Case{"Montagne", R"({"rationTaille": 2, "rationGrossi": 0.5})", false},
                 Case{"WaterMovement", R"({"speed": 0})", true},
                 Case{"WaterMovement", R"({"speed": 4})", false},
                 Case{"MeteoreApparition", R"({"bloc": "arenas/hazards/meteor.json", "MinPosition": 3, "MaxPosition": 1})", true},
                 Case{"BlockMove", R"({"loopTime": 0})", true}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.fields);
    rd::ComponentRegistry types;
    RegisterArenaTypes(types);
    const auto* type = types.Find(c.type);
    ASSERT_TRUE(type);
    // The component is made straight from the registered type, with no object or world around it,
    // so the errors can come only from reading the fields.
    auto component = type->make();
    nlohmann::json fields = nlohmann::json::parse(c.fields);
    rd::FieldSink sink;
    rd::FieldReader reader(fields, "test.json", "", sink);
    type->read(*component, reader);
    reader.Finish();
    // Checked after Finish, so errors from both reading and finishing count. Only the presence of
    // an error is compared, not its wording.
    EXPECT_EQ(!sink.errors.empty(), c.refused);
  }
}

}  // namespace
}  // namespace game
