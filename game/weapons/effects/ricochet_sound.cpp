/*
 * Plays a clip when its object collides with the ground or terrain layer. Start takes the shared
 * effect source only if none is set yet; other layers, fighters included, stay silent.
 */
#include "game/weapons/effects/ricochet_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "game/core/layer.h"
#include "game/weapons/effects/effect_sound.h"

namespace game {

void RicochetSound::Start() {
  if (!source) source = EffectSource(world());
}

void RicochetSound::OnCollisionEnter(const rd::Collision& c) {
  const Layer layer = AsLayer(c.otherLayer);
  if (layer == Layer::Ground || layer == Layer::Terrain) PlayEffectSound(source.get(), ColisionSound);
}

void RicochetSound::Fields(RicochetSound& r, rd::FieldReader& f) {
  f.Ref("source", &r.source).String("ColisionSound", &r.ColisionSound);
}

}  // namespace game
