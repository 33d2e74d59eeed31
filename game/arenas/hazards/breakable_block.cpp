/*
 * Wears a block down under weapon blows until it is deactivated. Hp drives everything: the
 * breaking point, the grey of the picture and the volume of the hit sound.
 */
#include "game/arenas/hazards/breakable_block.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"

namespace game {

void BreakableBlock::Fields(BreakableBlock& b, rd::FieldReader& f) {
  f.Ref("AppBlock", &b.AppBlock).Bool("Block", &b.Block);
  f.String("CoupArme1", &b.HitWeapon1).String("CoupArme2", &b.HitWeapon2).String("CoupArme3", &b.HitWeapon3);
}

// Restores full Hp and a white picture, so a block shown again after breaking starts whole.
void BreakableBlock::OnDisable() {
  Hp = 1;
  if (rd::SpriteRenderer* picture = AppBlock.get()) picture->color = rd::Color{1, 1, 1, 1};
}

void BreakableBlock::OnCollisionEnter(const rd::Collision& c) {
  if (c.otherTag != kWeaponTag) return;
  Hp -= kWearPerBlow;
  // Sixteen blows leave about 0.04 and the next goes below zero; the return then skips the tint
  // and the sound.
  if (Hp <= 0) {
    gameObject().SetActive(false);
    return;
  }
  if (rd::SpriteRenderer* picture = AppBlock.get()) picture->color = rd::Color{Hp, Hp, Hp, 1};
  if (!Block) return;
  int pick = rd::Services::Of(world()).Stream(kHazardSoundStream).Range(0, 3);
  // Hp is also the volume: the first blow plays at 0.94, later ones more quietly.
  sound_.Play(world(), pick == 0 ? HitWeapon1 : pick == 1 ? HitWeapon2 : HitWeapon3, Hp);
}

}  // namespace game
