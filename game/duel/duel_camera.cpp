/*
 * Steers the fight view each frame: the match configuration gives a mode, the mode gives a follow
 * point and gain, and the distance between the fighters gives the view size. Start must run first,
 * because it records the ratio that later ties the background's scale to that size. Once the match
 * state is EndGame the follow stops, leaving position and size to the tweens ZoomCamera starts.
 */
#include "game/duel/duel_camera.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/arenas/arena_background.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"

namespace game {

// The one-player duel weights p1 five to one: fighters at x = 0 and x = 12 give a point at x = 2,
// not 6.
CameraFollow FollowPoint(CameraMode mode, rd::Vec2 p1, rd::Vec2 p2) {
  switch (mode) {
    case CameraMode::kSurvival: return {p1, 3};
    case CameraMode::kCoopSurvival: return {(p1 + p2) * 0.5f, 10};
    case CameraMode::kOnePlayerDuel: return {(p1 * 5.f + p2) * (1.f / 6.f), 3};
    case CameraMode::kTwoPlayerDuel: return {(p1 + p2) * 0.5f, 3};
  }
  return {p1, 3};
}

// Distance 16.9 gives size 11.69 in the three modes that zoom. At 26.9 co-op gives 12.69, the
// one-player duel 13.69 and the two-player duel 14.19; only co-op has a lower limit.
float CameraSizeFor(CameraMode mode, float d, float current, float coopMinimum) {
  switch (mode) {
    case CameraMode::kSurvival: return current;
    case CameraMode::kCoopSurvival: return std::max(11.69f + (d - 16.9f) / 10.f, coopMinimum);
    case CameraMode::kOnePlayerDuel: return 11.69f + (d - 16.9f) / 5.f;
    case CameraMode::kTwoPlayerDuel: return 11.69f + (d - 16.9f) / 4.f;
  }
  return current;
}

void DuelCamera::Start() {
  if (!cam.get()) cam.Reset(gameObject().GetComponent<rd::Camera>());
  if (auto* c = cam.get()) c->size = cameraSize;
  SmoothCamera = cameraSize;
  if (auto* bg = BG.get()) sizeBG = bg->transform.localScale().x;
  // Dividing a later size by this ratio gives the background scale: size 11.69 with scale 2 stores
  // 5.845, so size 14.19 scales to about 2.43. A zero scale falls back to 1 to avoid dividing by
  // zero.
  ratioBG = sizeBG != 0 ? cameraSize / sizeBG : 1;
}

CameraMode DuelCamera::Mode() const {
  const GameManager* config = GameManager::Existing();
  if (!config) return CameraMode::kOnePlayerDuel;
  if (config->Survival) return config->TwoPlayerSurvival ? CameraMode::kCoopSurvival : CameraMode::kSurvival;
  return config->OnePlayer ? CameraMode::kOnePlayerDuel : CameraMode::kTwoPlayerDuel;
}

void DuelCamera::Update() {
  if (Manager* m = Manager::Existing(); m && m->gameState == GameState::EndGame) return;
  rd::GameObject* a = Fighter1.get();
  rd::GameObject* b = Fighter2.get();
  if (!a) return;
  rd::Vec2 p1 = a->transform.position();
  // Without a second fighter both points coincide, so the distance is 0.
  rd::Vec2 p2 = b ? b->transform.position() : p1;
  // A fighter falling off is not followed into empty sky: the camera stays on the arena.
  if (!arena_) arena_ = MeasureArena(world());
  if (arena_) {
    p1 = arena_->Clamp(p1);
    p2 = arena_->Clamp(p2);
  }
  float dt = world().time().deltaTime;
  CameraMode mode = Mode();
  CameraFollow f = FollowPoint(mode, p1, p2);
  rd::Transform& t = transform();
  rd::Vec2 c = t.position();
  // The gain is per second: a gap of 2 at gain 3 moves 0.1 in a 1/60 s frame. A nonzero delay
  // shifts the resting point sideways by that amount.
  xpos = (delay + f.point.x - c.x) * f.gain;
  t.SetPosition({c.x + xpos * dt, c.y});
  ypos = (f.point.y - c.y) * 3;
  t.SetPosition({t.position().x, c.y + ypos * dt});
  Zoom = t.position() - p1;
  // Single survival keeps its size, so the background needs no rescaling either.
  if (mode == CameraMode::kSurvival) return;
  cameraSize = CameraSizeFor(mode, (p1 - p2).Length(), cameraSize, TwoPlayerFocusValue);
  if (auto* c2 = cam.get()) c2->size = cameraSize;
  if (auto* bg = BG.get()) bg->transform.SetLocalScale({cameraSize / ratioBG, cameraSize / ratioBG});
}

ArenaBackground* DuelCamera::Background() const {
  rd::GameObject* bg = BG.get();
  return bg ? bg->GetComponent<ArenaBackground>() : nullptr;
}

void DuelCamera::ChangeBG(int number) {
  if (auto* bg = Background()) bg->ChangeBG(number);
}

void DuelCamera::HideBG() {
  if (auto* bg = Background()) bg->HideBG();
}

void DuelCamera::ZoomCamera(bool isPlayerWin) {
  const GameManager* config = GameManager::Existing();
  bool survival = config && config->Survival;
  rd::GameObject* target = (survival || isPlayerWin) ? player.get() : enemy.get();
  if (!target) return;
  rd::Vec2 to = target->transform.position() + rd::Vec2{xModify, yModify};
  rd::TweenOptions inQuad;
  inQuad.ease = rd::Ease::kInQuad;
  auto& tweens = world().tweens();
  tweens.Move(&gameObject(), to, timeZoom, inQuad);
  if (rd::Camera* c = cam.get()) {
    // The tween outlives this call, so it holds a handle and skips the write if the camera has
    // gone by then.
    rd::Handle<rd::Camera> h(c);
    tweens.Float(c, c->size, zoomOther, timeZoom, [h](float v) { if (auto* live = h.get()) live->size = v; }, inQuad);
  }
}

void DuelCamera::Fields(DuelCamera& c, rd::FieldReader& f) {
  f.Ref("cam", &c.cam).Ref("Joueur", &c.Fighter1).Ref("Joueur2", &c.Fighter2);
  f.Ref("player", &c.player).Ref("enemy", &c.enemy).Ref("BG", &c.BG);
  f.Float("tailleCamera", &c.cameraSize, 0.5f, 200).Float("delay", &c.delay);
  f.Float("TwoPlayerFocusValue", &c.TwoPlayerFocusValue, 0, 200);
  f.Float("zoomOthor", &c.zoomOther, 0.5f, 200).Float("timeZoom", &c.timeZoom, 0, 60);
  f.Float("xMofify", &c.xModify).Float("yMofify", &c.yModify);
}

}  // namespace game
