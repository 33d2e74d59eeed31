#pragma once
// What every fight fixture starts from: the shipped physics, ground to stand on and prefabs
// spawned with their load errors reported as test failures. The types a fighter's prefab uses are
// registered once per test program (tests/support/registered_types.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "tests/support/shipped_physics.h"

namespace game::testing {

inline void InstallFightWorld(rd::World& world) {
  EXPECT_TRUE(rd::test_support::InstallShippedPhysics(world));
}

// A block the fighters stand on: tagged "sol" on the ground layer, as the arenas' floors are.
inline rd::GameObject* AddGround(rd::World& world, const std::string& name, rd::Vec2 centre, rd::Vec2 size) {
  rd::GameObject* block = world.CreateObject(name);
  block->tag = "sol";
  block->SetLayer(10);
  block->transform.SetPosition(centre);
  block->AddComponent<rd::BoxCollider>()->SetSize(size);
  return block;
}

inline rd::GameObject* SpawnPrefab(rd::World& world, rd::PrefabLibrary& library, const std::string& file,
                                   rd::Vec2 at) {
  std::vector<std::string> errors;
  auto prefab = library.Load(file, &errors);
  for (auto& e : errors) ADD_FAILURE() << e;
  return prefab ? rd::Instantiate(world, *prefab, at, 0) : nullptr;
}

}  // namespace game::testing
