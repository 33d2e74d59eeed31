/*
 * Sorts the collisions of one enemy body part into a knock-out, a blow to the player, or nothing.
 * OnCollisionEnter decides from the owner's state and passes player touches to HurtPlayer. That
 * method reaches the player's health bar and the shield through the current run, so without a run
 * no damage is dealt.
 */
#include "game/modes/survival/survival_enemy_part.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/services.h"
#include "game/core/layer.h"
#include "game/duel/fighter_health_bar.h"
#include "game/modes/survival/ai_survival.h"
#include "game/modes/survival/item_survival.h"
#include "game/modes/survival/map_survival_manager.h"
#include "game/modes/survival/survival_panels.h"

namespace game {

void SurvivalEnemyPart::Start() {
  if (!enemy) enemy.Reset(gameObject().GetComponentInParent<AISurvival>());
}

void SurvivalEnemyPart::OnCollisionEnter(const rd::Collision& c) {
  AISurvival* owner = enemy.get();
  if (!owner || owner->knockedOut()) return;
  // A weapon at or below ImpactPower does nothing, as it cannot reach the touch branch.
  // TakeTouchTurn stands last, so it is asked only when the other tests pass.
  bool weapon = c.otherTag == "arme";
  if (weapon && c.relativeVelocity.Length() > owner->ImpactPower) {
    owner->KnockOut(true);
  } else if (!weapon && IsPlayerBody(c) && !owner->paused() && owner->TakeTouchTurn()) {
    HurtPlayer(c);
  }
}

// A light blow each touch, and one in four throws the touched part back from the enemy.
void SurvivalEnemyPart::HurtPlayer(const rd::Collision& c) {
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  if (SurvivalPanels* ui = run ? run->panels.get() : nullptr; ui && ui->shieldUp()) return;  // the shield item holds
  if (FighterHealthBar* player = run ? run->hpPlayer.get() : nullptr) player->TakeDamage(kTouchDamage);
  if (rd::Services::Of(world()).Stream("survival_knockback").Range(0, kKnockBackOneIn) != 0) return;
  rd::RigidBody* touched = c.other ? c.other->GetComponent<rd::RigidBody>() : nullptr;
  if (!touched) return;
  rd::Vec2 away = touched->position() - transform().position();
  float length = away.Length();
  // The push has strength kKnockBack at any distance: an offset of (3, 4) has length 5, is scaled
  // by 200 and gives (600, 800). Nearly equal positions give no direction, so no push.
  if (length > 1e-4f) touched->AddForce(away * (kKnockBack / length));
}

void SurvivalEnemyPart::Fields(SurvivalEnemyPart& p, rd::FieldReader& f) { f.Ref("enemy", &p.enemy); }

}  // namespace game
