/*
 * Puts a WingController on each numbered wing found under the two fighters, set up from the wings
 * list, and gives it its heal effect or shield. This is done in Awake so that the settings are in
 * place before the controllers' Start reads them.
 */
#include "game/weapons/wings/wing_fitter.h"

#include <string>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"

namespace game {

void WingFitter::Awake() {
  for (const char* root : {"Perso", "Perso 2"})
    if (rd::GameObject* fighter = world().Find(root, true)) Fit(*fighter);
}

void WingFitter::Fit(rd::GameObject& fighter) {
  rd::GameObject* bubble = nullptr;
  // Wing names count from 1 and the list from 0: "Wing 3" takes wings[2].
  for (size_t k = 1; k <= wings.size(); ++k) {
    rd::GameObject* wing = fighter.FindDeep("Wing " + std::to_string(k));
    // A wing that already has a controller keeps its own settings.
    if (!wing || wing->GetComponent<WingController>()) continue;
    const WingBonus& bonus = wings[k - 1];
    auto* controller = wing->AddComponent<WingController>();
    controller->type = bonus.type;
    controller->numberWing = bonus.numberWing;
    controller->timeReload = bonus.timeReload;
    if (bonus.type == WingType::Healing) {
      if (rd::GameObject* fx = healEffect.Instantiate(world(), wing)) {
        fx->SetLayer(wing->layer());
        controller->fxHealWing.Reset(fx->GetComponent<rd::ParticleEmitter>());
      }
    } else {
      // Made for the first shield wing and shared by the fighter's others; it hangs on the
      // fighter, not on a wing.
      if (!bubble) bubble = shield.Instantiate(world(), &fighter);
      controller->fxShield.Reset(bubble);
    }
  }
}

void WingFitter::Fields(WingFitter& w, rd::FieldReader& f) {
  f.List("wings", [&w](rd::FieldReader& r, size_t) {
    WingBonus bonus;
    r.Enum("wingType", &bonus.type, {{"Healing", WingType::Healing}, {"Shield", WingType::Shield}});
    r.Int("numberWing", &bonus.numberWing).Float("timeReload", &bonus.timeReload, 0, 600);
    w.wings.push_back(bonus);
  });
  f.PrefabFile("healEffect", &w.healEffect).PrefabFile("shield", &w.shield);
}

}  // namespace game
