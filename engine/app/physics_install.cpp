
/*
 * Loads the layer matrix through the world's resources and installs a physics world built on it;
 * services must be installed first, and a failed load installs no physics.
 */
#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/services/services.h"

namespace rd {

bool InstallPhysics(World& world, const PlatformOptions&) {
  std::string path = Services::Of(world).resources().FullPath("physics/layers.json");
  std::string error;
  auto matrix = LayerMatrix::Load(path, &error);
  if (!matrix) {
    rd::Log(rd::LogLevel::kError, "ragduel", "the layer matrix %s is broken: %s", path.c_str(), error.c_str());
    return false;
  }
  PhysicsWorld::Install(world, *matrix);
  return true;
}

}  // namespace rd
