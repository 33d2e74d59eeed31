/*
 * Enters the render components into the registry passed in, each under a string equal to its class
 * name. The strings are separate literals, so renaming a class leaves its registered name as it
 * was.
 */
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/clip_animator.h"
#include "engine/render/install.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace rd {

void RegisterRenderTypes(ComponentRegistry& types) {
  types.Register<Camera>("Camera");
  types.Register<SpriteRenderer>("SpriteRenderer");
  types.Register<LineRenderer>("LineRenderer");
  types.Register<TextRenderer>("TextRenderer");
  types.Register<ParticleEmitter>("ParticleEmitter");
  types.Register<ClipAnimator>("ClipAnimator");
  types.Register<RigRenderer>("RigRenderer");
}

}  // namespace rd
