/*
 * Fills one component registry by running the type registration of physics, rendering, interface
 * and audio in turn.
 */
#include "engine/app/platform.h"
#include "engine/audio/install.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/install.h"
#include "engine/ui/install.h"

namespace rd {

void RegisterEngineTypes(ComponentRegistry& types) {
  RegisterPhysicsTypes(types);
  RegisterRenderTypes(types);
  RegisterUiTypes(types);
  RegisterAudioTypes(types);
}

}  // namespace rd
