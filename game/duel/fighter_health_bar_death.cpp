// How an emptied bar ends things: a duel bar decides the round; a survival bar keeps the best
// score and offers a revival; in co-operative survival either player's bar does the latter for
// both. Each bar handles its death once.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/match_screens.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "game/core/game_parameter.h"
#include "game/duel/fighter_health_bar.h"

#include "game/duel/boundary_zone.h"
#include "game/duel/game_manager.h"

namespace game {

namespace {

bool CoOperative() {
  GameManager* config = GameManager::Existing();
  return config && config->TwoPlayerSurvival;
}

rd::Camera* ViewCamera(rd::World& world) {
  if (rd::GameObject* main = world.Find("Main Camera"))
    if (auto* camera = main->GetComponent<rd::Camera>()) return camera;
  return world.FindObjectOfType<rd::Camera>();
}

}  // namespace

void FighterHealthBar::Die() {
  Hp = 0;
  STOP = true;
  if (CoOperative()) {
    DieTogether();
    return;
  }
  if (!SurvivalModeOff) {
    DieInSurvival();
    return;
  }
  FreezeHeads(world());
  CloseBoundaryZones(world());
  timeToReset = kRoundEndSteps;
  DecideRound(playerOne);
}

void FighterHealthBar::DieInSurvival() {
  FreezeHead(world(), "Tete");
  timeToReset = 0;
  KeepBest(TimeRecord);
  if (MatchScreens* screens = world().context().Get<MatchScreens>()) screens->ShowCountDownSurvival(static_cast<int>(TimeRecord));
  if (survivalHooks.removeRoundEnemies) survivalHooks.removeRoundEnemies();
}

// The team's score sits on whichever bar the knock-outs were counted on; the best kept, the best
// posted and the score offered with the revival are that same number.
void FighterHealthBar::DieTogether() {
  FreezeHeads(world());
  float score = TimeRecord;
  if (FighterHealthBar* other = OtherPlayerHealth.get()) score = std::max(score, other->TimeRecord);
  timeToReset = 0;
  KeepBest(score);
  if (MatchScreens* screens = world().context().Get<MatchScreens>()) screens->ShowCountDownSurvival(static_cast<int>(score));
  if (survivalHooks.removeRoundEnemies) survivalHooks.removeRoundEnemies();
}

void FighterHealthBar::KeepBest(float score) {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  if (score <= prefs.GetFloat(GameParameter::HighScore_Survival)) return;
  prefs.SetFloat(GameParameter::HighScore_Survival, score);
  if (survivalHooks.postBestScore) survivalHooks.postBestScore(score);
}

void FighterHealthBar::Update() {
  if (Hp <= 0 && STOP) PassTouchesToReplay();
}

void FighterHealthBar::PassTouchesToReplay() {
  rd::Input* input = rd::Input::Of(world());
  if (!input) return;
  for (const rd::Touch& touch : input->touches())
    if (touch.began) gameOverTouch(touch.position.x, touch.position.y, 0);
}

void FighterHealthBar::gameOverTouch(float x, float y, float /*z*/) {
  rd::Camera* camera = ViewCamera(world());
  rd::Input* input = rd::Input::Of(world());
  if (!camera || !input) return;
  rd::Vec2 point = camera->View(input->windowSize()).ScreenToWorld({x, y});
  for (rd::Collider* c : rd::PhysicsWorld::Of(world()).OverlapPointAll(point))
    if (c->gameObject().name == "Replay Survival") {
      world().LoadScene(world().activeScene());
      return;
    }
}

}  // namespace game
