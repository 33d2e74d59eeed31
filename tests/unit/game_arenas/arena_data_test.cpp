// The arena files as shipped: every number resolves to its own template, every shape builds, every
// kind of moving, dangerous or living piece dresses at least one arena, and the arenas with no
// boundary zones hold whatever falls inside them, hazards and all.
#include "engine/core/assets_dir.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/install.h"
#include "engine/services/file_resources.h"
#include "game/arenas/arena_table.h"
#include "game/arenas/register_arena_types.h"
#include "game/arenas/terrain_piece.h"
#include "tests/support/shipped_physics.h"

namespace game {
namespace {

class ArenaDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadArenaData(rd::FileResources(rd::AssetsPath()), &errors)) << Join(errors);
    ASSERT_TRUE(rd::test_support::InstallShippedPhysics(world_));
  }

  static std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
  }

  std::shared_ptr<const rd::Prefab> LoadTemplate(const ArenaRow& row) {
    std::vector<std::string> errors;
    auto prefab = library_.Load("arenas/" + row.templateName + ".json", &errors);
    EXPECT_TRUE(prefab) << "arena " << row.number << ":\n" << Join(errors);
    return prefab;
  }

  struct Wall {
    rd::GameObject* piece;
    rd::Vec2 at;
  };
  struct Box {
    rd::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    void Add(rd::Vec2 p) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bool Touches(const Box& outer) const {
      constexpr float kSlack = 0.05f;
      return lo.x < outer.lo.x + kSlack || lo.y < outer.lo.y + kSlack || hi.x > outer.hi.x - kSlack ||
             hi.y > outer.hi.y - kSlack;
    }
  };

  // The terrain pieces that reach the edge of the arena's extent: its floor, walls and ceiling.
  static std::vector<Wall> BoundingPieces(rd::GameObject& arena) {
    std::vector<std::pair<TerrainPiece*, Box>> pieces;
    Box all;
    for (auto* piece : arena.GetComponentsInChildren<TerrainPiece>(true)) {
      const Box box = BoxOf(*piece);
      all.Add(box.lo);
      all.Add(box.hi);
      pieces.emplace_back(piece, box);
    }
    std::vector<Wall> walls;
    for (auto& [piece, box] : pieces)
      if (box.Touches(all)) walls.push_back({&piece->gameObject(), piece->gameObject().transform.position()});
    return walls;
  }

  // What a fighter walks over.
  static constexpr float kStepHeight = 1.5f;

  // Builds each arena with no boundary zones in turn (not the survival arena) and hands it over;
  // it is gone again afterwards.
  void ForEachClosedArena(const std::function<void(rd::GameObject&)>& check) {
    for (const ArenaRow& row : ArenaTable::Global().rows()) {
      if (!row.hideZones || row.number < 0) continue;
      SCOPED_TRACE("arena " + std::to_string(row.number));
      auto prefab = LoadTemplate(row);
      if (!prefab) continue;
      rd::GameObject* arena = rd::Instantiate(world_, *prefab);
      check(*arena);
      world_.Destroy(arena);
      world_.Frame(0.02f);
    }
  }

  // The walls ("mur") standing on a floor inside the arena, taller than a step, as they stand at
  // the start; Height() then tells how far each reaches above where it stood.
  std::vector<TerrainPiece*> WallsStandingInside(rd::GameObject& arena) {
    std::vector<TerrainPiece*> pieces = arena.GetComponentsInChildren<TerrainPiece>(true);
    std::vector<float> floorTops;
    for (TerrainPiece* piece : pieces)
      if (piece->gameObject().tag == "sol") floorTops.push_back(BoxOf(*piece).hi.y);
    std::vector<Wall> bounds = BoundingPieces(arena);
    std::vector<TerrainPiece*> walls;
    for (TerrainPiece* piece : pieces) {
      const Box box = BoxOf(*piece);
      bool bounding = std::any_of(bounds.begin(), bounds.end(), [&](const Wall& w) { return w.piece == &piece->gameObject(); });
      bool onFloor = std::any_of(floorTops.begin(), floorTops.end(), [&](float top) { return std::abs(box.lo.y - top) < 0.1f; });
      if (bounding || !onFloor || piece->gameObject().tag != "mur" || box.hi.y - box.lo.y <= kStepHeight) continue;
      walls.push_back(piece);
      standsAt_[piece] = box.lo.y;
    }
    return walls;
  }
  float Height(const TerrainPiece& wall) { return BoxOf(wall).hi.y - standsAt_[&wall]; }

  static Box BoxOf(const TerrainPiece& piece) {
    Box box;
    for (rd::Vec2 corner : piece.Outline()) box.Add(piece.gameObject().transform.TransformPoint(corner));
    return box;
  }

  rd::ComponentRegistry& types_ = rd::ComponentRegistry::Global();
  std::map<const TerrainPiece*, float> standsAt_;
  rd::PrefabLibrary library_{rd::AssetsPath("prefabs"), types_};
  rd::World world_;
};

TEST_F(ArenaDataTest, EveryArenaNumberSpawnsADistinctTemplateWhoseShapesAllBuild) {
  std::set<std::string> templates;
  for (const ArenaRow& row : ArenaTable::Global().rows()) {
    SCOPED_TRACE("arena " + std::to_string(row.number));
    EXPECT_TRUE(templates.insert(row.templateName).second) << row.templateName << " used twice";
    auto prefab = LoadTemplate(row);
    if (!prefab) continue;
    rd::GameObject* arena = rd::Instantiate(world_, *prefab);
    world_.Frame(0.02f);
    EXPECT_TRUE(rd::PhysicsWorld::Of(world_).errors().empty()) << Join(rd::PhysicsWorld::Of(world_).errors());
    world_.Destroy(arena);
    world_.Frame(0.02f);
  }
  EXPECT_EQ(templates.size(), ArenaTable::Global().rows().size());
}

// The night picture has its own moon: a sun over it would put two lights in one sky.
TEST_F(ArenaDataTest, NoSunRisesOverTheNightSky) {
  constexpr int kNightBackground = 3;
  for (const ArenaRow& row : ArenaTable::Global().rows())
    if (row.background == kNightBackground) {
      EXPECT_FALSE(row.sun) << "arena " << row.number;
    }
}

// The pieces players meet in the catalogue's arenas; the showcase arena has one of each anyway,
// so it does not count here.
TEST_F(ArenaDataTest, EveryPieceKindDressesACatalogueArena) {
  const std::vector<std::string> kinds = {
      "BlockMove", "MovibleObject", "GroundRung", "chutebloc", "roundGo", "BlockDes", "blockrepul",
      "Trap", "TimeBomb", "LazeController", "GareManager", "MeteoreApparition", "Portal",
      "WaterMovement", "waveModulation", "Parralax", "makeview", "suiveur", "ColideResetJump", "CloudMove"};
  std::map<std::string, std::vector<int>> dressed;
  int portals = 0;
  for (const ArenaRow& row : ArenaTable::Global().rows()) {
    if (row.showcase || row.number < 0) continue;
    auto prefab = LoadTemplate(row);
    if (!prefab) continue;
    for (const rd::PrefabNode& node : prefab->nodes())
      for (const rd::PrefabComponent& component : node.components) {
        dressed[component.type->name].push_back(row.number);
        if (component.type->name == "Portal") ++portals;
      }
  }
  for (const std::string& kind : kinds) EXPECT_FALSE(dressed[kind].empty()) << kind << " dresses no arena";
  // A lone portal leads nowhere: they come in pairs.
  EXPECT_EQ(portals % 2, 0);
}

// Every catalogue arena but the calm one of the tutorial and the menu has something that moves,
// threatens or lives.
TEST_F(ArenaDataTest, OnlyTheTutorialArenaStandsStill) {
  constexpr int kCalmArena = 22;
  const std::set<std::string> still = {"map", "TerrainPiece", "RigidBody", "BoxCollider", "CircleCollider",
                                       "SpriteRenderer", "TextRenderer", "HazardDamage"};
  for (const ArenaRow& row : ArenaTable::Global().rows()) {
    if (row.showcase || row.number < 0) continue;
    auto prefab = LoadTemplate(row);
    if (!prefab) continue;
    bool lively = false;
    for (const rd::PrefabNode& node : prefab->nodes())
      for (const rd::PrefabComponent& component : node.components) lively |= !still.count(component.type->name);
    EXPECT_EQ(lively, row.number != kCalmArena) << "arena " << row.number;
  }
}

// Arenas without boundary zones end a round only by health, so nothing may fall out of them: not
// a dropped body, and none of the walls, floor and ceiling that bound the arena may move, shrink or
// break away while its hazards run (long enough for a time bomb to go off). Pieces inside, such as a
// swaying shelf, may move. The survival arena is not one of them: its run shows one piece at a time
// and counts a fall as a knock-out (the survival tests cover it).
TEST_F(ArenaDataTest, ArenasWithoutBoundaryZonesKeepEveryDroppedBodyInside) {
  ForEachClosedArena([&](rd::GameObject& arena) {
    std::vector<rd::GameObject*> drops;
    for (float x = -14; x <= 14; x += 4) {
      for (float y = 2; y <= 12; y += 5) {
        auto* ball = world_.CreateObject("Drop");
        ball->transform.SetPosition({x, y});
        ball->AddComponent<rd::RigidBody>()->SetVelocity({x > 0 ? 12.f : -12.f, 6});
        ball->AddComponent<rd::CircleCollider>()->SetRadius(0.4f);
        drops.push_back(ball);
      }
    }
    std::vector<Wall> walls = BoundingPieces(arena);
    EXPECT_GE(walls.size(), 4u) << "floor, ceiling and two walls";
    for (int step = 0; step < 1600; ++step) world_.Frame(0.02f);  // 32 s of falling, bouncing and blasts
    for (const Wall& wall : walls) {
      EXPECT_TRUE(wall.piece->activeInHierarchy()) << wall.piece->name << " went away";
      EXPECT_LT(Distance(wall.piece->transform.position(), wall.at), 0.01f) << wall.piece->name << " moved";
    }
    for (auto* ball : drops) {
      rd::Vec2 p = ball->transform.position();
      EXPECT_TRUE(p.y > -3 && p.y < 30 && p.x > -30 && p.x < 30) << "escaped to " << p.x << ", " << p.y;
      world_.Destroy(ball);
    }
  });
}

// In an arena with no boundary zones a wall standing on the floor inside it, too tall to step
// over, shuts in whoever is behind it: two computer fighters on either side chase each other
// into it and wait out the round. So each such wall sinks to a step's height now and then.
TEST_F(ArenaDataTest, ClosedArenasInnerWallsOnTheFloorOpenEveryFewSeconds) {
  constexpr int kWatchSteps = 750;  // 15 s
  ForEachClosedArena([&](rd::GameObject& arena) {
    std::map<TerrainPiece*, float> lowestTop;  // above where the wall stands
    for (TerrainPiece* wall : WallsStandingInside(arena)) lowestTop[wall] = kStepHeight + 1;
    for (int step = 0; step < kWatchSteps; ++step) {
      world_.Frame(0.02f);
      for (auto& [wall, top] : lowestTop) top = std::min(top, Height(*wall));
    }
    for (auto& [wall, top] : lowestTop) EXPECT_LE(top, kStepHeight) << wall->gameObject().name << " never opened";
  });
}

}  // namespace
}  // namespace game
