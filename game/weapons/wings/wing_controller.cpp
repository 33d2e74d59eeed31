/*
 * Gives a wing's wearer a repeating bonus. Start finds the wearer's bar and the sound source, then
 * sets up one repeating timer that calls either Healing or Shield, as the wing's type says. Both
 * play their sound through the shared Play, which replaces the source's clip and volume.
 */
#include "game/weapons/wings/wing_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "game/core/layer.h"
#include "game/duel/fighter_health_bar.h"
#include "game/weapons/fighter_parts.h"

namespace game {

float WingController::HealAmount(int level) {
  // Health runs up to 1, so level 1 gives a twentieth of a full bar. Levels 2 and 3 heal the same.
  switch (level) {
    case 1: return 0.05f;
    case 2:
    case 3: return 0.1f;
    default: return 0;
  }
}

void WingController::Start() {
  // The side comes from the wing's own layer: RedFighter means red, anything else blue.
  if (!player) player = FighterParts::Of(world(), AsLayer(gameObject().layer()) != Layer::RedFighter).ownBar;
  if (!source)
    if (rd::GameObject* effects = world().Find("SoundEffect", true)) source.Reset(effects->GetComponent<rd::AudioSource>());
  // Outside a fight (a menu's preview figure) there is no bar to heal or shield: the wing only shows.
  if (!player || timeReload <= 0) return;
  if (type == WingType::Healing) InvokeRepeating(0, timeReload, [this] { Healing(); });
  if (type == WingType::Shield) InvokeRepeating(0, timeReload, [this] { Shield(); });
}

void WingController::Healing() {
  if (rd::ParticleEmitter* fx = fxHealWing.get()) {
    fx->gameObject().SetActive(true);
    fx->Play();
  }
  Play(HealSound);
  FighterHealthBar* bar = player.get();
  if (!bar || bar->Hp <= 0) return;
  // Capped at a full bar: 0.95 at level 2 ends at 1, not 1.05.
  bar->Hp = std::min(bar->Hp + HealAmount(numberWing), 1.f);
  bar->TimeDisappear = kBarShownSteps;
}

// Each pulse hides the shield five seconds after its own start, even when a later pulse raised it
// again in between.
void WingController::Shield() {
  rd::GameObject* shield = fxShield.get();
  if (!shield) return;
  shield->SetActive(true);
  Play(ShieldSound);
  // With a period of 3, the pulse at 0 hides the shield at 5 although the pulse at 3 raised it
  // again, and it returns at 6.
  Invoke(kShieldSeconds, [this] {
    if (rd::GameObject* s = fxShield.get()) s->SetActive(false);
  });
}

void WingController::Play(const std::string& clip) {
  rd::AudioSource* s = source.get();
  if (!s || clip.empty()) return;
  s->SetClip(clip);
  s->SetVolume(1);
  s->Play();
}

void WingController::Fields(WingController& w, rd::FieldReader& f) {
  f.Enum("wingType", &w.type, {{"Healing", WingType::Healing}, {"Shield", WingType::Shield}});
  // A timeReload of 0 is accepted and means no pulses, as Start returns before setting a timer.
  f.Int("numberWing", &w.numberWing).Float("timeReload", &w.timeReload, 0, 600);
  f.Ref("player", &w.player).Ref("fxHealWing", &w.fxHealWing).Ref("fxShield", &w.fxShield).Ref("source", &w.source);
  f.String("HealSound", &w.HealSound).String("ShieldSound", &w.ShieldSound);
}

}  // namespace game
