/*
 * Compares the fighters' x positions each frame and mirrors the head sprites to match, leaving
 * both untouched when either fighter is gone.
 */
#include "game/duel/head_direction.h"

#include "engine/core/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/manager.h"
#include "game/duel/joystick.h"

namespace game {

void HeadDirection::Update() {
  rd::GameObject* player = posPlayer.get();
  rd::GameObject* enemy = posEnemy.get();
  if (!player || !enemy) return;
  float px = player->transform.position().x, ex = enemy->transform.position().x;
  if (rd::SpriteRenderer* head = headPlayer.get()) {
    Joystick* stick = joystick.get();
    float stickX = stick ? stick->inputVector.x : 0.f;
    // A stick at -0.3 flips and 0.3 does not. When idle, x 2 against 5 does not flip; equal
    // positions flip both heads.
    head->flipX = stickX != 0 ? stickX < 0 : px >= ex;
  }
  Manager* manager = Manager::Existing();
  // Without a Manager this counts as normal play.
  bool survival = manager && manager->gameMode == GameMode::Survival;
  if (rd::SpriteRenderer* head = headEnemy.get(); head && !survival) head->flipX = px <= ex;
}

void HeadDirection::Fields(HeadDirection& h, rd::FieldReader& f) {
  f.Ref("posPlayer", &h.posPlayer).Ref("posEnemy", &h.posEnemy).Ref("headPlayer", &h.headPlayer)
      .Ref("headEnemy", &h.headEnemy).Ref("joystick", &h.joystick);
}

}  // namespace game
