// The survival run's items, the player's losses outside the bar (a fall off the piece), the
// autoplay's choice of enemy, and the interstitial that must not run over a live fight.
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/ads/desktop_ad_card.h"
#include "game/core/manager.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/player_direction.h"
#include "game/modes/survival/ai_survival.h"
#include "game/modes/survival/item_survival.h"
#include "game/modes/survival/map_survival_manager.h"
#include "game/modes/survival/survival_panels.h"

namespace game {

void MapSurvivalManager::TakeItem(ItemSurvival& item) {
  SurvivalPanels* ui = panels.get();
  if (item.type == TypeItem::Shield) {
    if (ui) ui->ItemShield();
  } else {
    if (ui) ui->ItemHealing();
    ItemHealing();
  }
  ReloadItem(item);
  ShowInterstitial();
}

// Through the bar's own rule: a dead player is not healed.
void MapSurvivalManager::ItemHealing() {
  if (FighterHealthBar* bar = hpPlayer.get()) bar->Healing(kHealAmount);
}

// Gone for a while, then back where it lay, unless a new piece has moved it meanwhile (the new
// piece shows it already).
void MapSurvivalManager::ReloadItem(ItemSurvival& item) {
  rd::GameObject& object = item.gameObject();
  object.SetActive(false);
  rd::Handle<rd::GameObject> handle(&object);
  Invoke(kItemReloadSeconds, [handle] {
    if (rd::GameObject* o = handle.get()) o->SetActive(true);
  });
}

// An interstitial over a fight in play would let the enemies beat a player who cannot see them:
// the game clock stands while one is on screen.
void MapSurvivalManager::ShowInterstitial() {
  if (Manager::hooks.showFullAds) Manager::hooks.showFullAds("end_game");
  if (Manager::hooks.loadFullAds) Manager::hooks.loadFullAds("end_game");
  if (holdingClock_ || !world().FindObjectOfType<DesktopAdCard>()) return;
  holdingClock_ = true;
  world().time().timeScale = 0;
}

void MapSurvivalManager::Update() {
  if (!holdingClock_ || world().FindObjectOfType<DesktopAdCard>()) return;
  holdingClock_ = false;
  world().time().timeScale = 1;
}

void MapSurvivalManager::FixedUpdate() {
  if (!started_) StartRun();
  if (!Running()) return;
  AimAutoplayAtNearest();
  CheckPlayerFall();
}

// A computer-driven player (--autoplay, the simulator) runs at the nearest enemy still standing.
void MapSurvivalManager::AimAutoplayAtNearest() {
  rd::GameObject* player = world().Find("Perso", true);
  PlayerDirection* mover = player ? player->GetComponentInChildren<PlayerDirection>() : nullptr;
  rd::GameObject* torso = player ? player->Find("Corps") : nullptr;
  if (!mover || !mover->AiMaster || !torso) return;
  rd::Vec2 from = torso->transform.position();
  float best = std::numeric_limits<float>::max();
  for (auto& h : listAiCurrentRound) {
    AISurvival* ai = h.get();
    if (!ai || ai->knockedOut()) continue;
    float d = (ai->torsoPosition() - from).LengthSquared();
    if (d >= best) continue;
    best = d;
    PlayerDirection* enemy = ai->controller.get();
    rd::GameObject* target = enemy && enemy->RelativeTorsoPoint ? &enemy->RelativeTorsoPoint.get()->gameObject() : &ai->gameObject();
    mover->target.Reset(target);
  }
}

bool MapSurvivalManager::PlayerFell() const {
  rd::GameObject* head = world().Find("Tete");
  return head && head->transform.position().y < posCreateMap.y + posStartPlayer.y - kPlayerFallDepth;
}

// With no boundary zones in survival, a player who fell off the piece would fall for ever.
void MapSurvivalManager::CheckPlayerFall() {
  FighterHealthBar* bar = hpPlayer.get();
  if (bar && !bar->dead() && PlayerFell()) bar->TakeDamage(1);
}

// A player revived after a fall comes back at the piece's start point, not in the void.
void MapSurvivalManager::ReturnFallenPlayer() {
  rd::GameObject* player = world().Find("Perso", true);
  rd::GameObject* head = world().Find("Tete");
  if (!player || !head || !PlayerFell()) return;
  rd::Vec2 shift = posCreateMap + posStartPlayer - head->transform.position();
  for (rd::RigidBody* body : player->GetComponentsInChildren<rd::RigidBody>(true)) {
    body->SetPosition(body->position() + shift);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
}

}  // namespace game
