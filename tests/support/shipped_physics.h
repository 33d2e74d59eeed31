#pragma once
// A physics world that collides as the game does: the shipped layer settings, or a failure naming
// why they did not load (use it under ASSERT_TRUE or EXPECT_TRUE).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/assets_dir.h"
#include "engine/core/world.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"

namespace rd::test_support {

inline ::testing::AssertionResult InstallShippedPhysics(World& world) {
  std::string error;
  auto layers = LayerMatrix::Load(AssetsPath("physics/layers.json"), &error);
  PhysicsWorld::Install(world, layers ? *layers : LayerMatrix());
  if (!layers) return ::testing::AssertionFailure() << error;
  return ::testing::AssertionSuccess();
}

}  // namespace rd::test_support
