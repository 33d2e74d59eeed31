/*
 * Turns a preview object by following one pointer. OnEnable finds the camera and drops any grab;
 * Update then either looks for a new touch that lands on the object or follows the grabbed one by
 * its id, adding each frame's move to the angle. The resting scale kept by Awake is what each turn
 * is drawn from.
 */
#include "game/weapons/effects/drag_turn.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/weapons/effects/spin.h"

namespace game {

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180;

rd::Vec2 Along(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

}  // namespace

void DragTurn::Awake() { baseScale_ = gameObject().transform.localScale(); }

// The camera is looked up each time the preview shows: a scene load brings its own.
void DragTurn::OnEnable() {
  rd::GameObject* main = world().Find("Main Camera");
  if (!main)
    if (rd::Camera* any = world().FindObjectOfType<rd::Camera>()) main = &any->gameObject();
  camera_.Reset(main);
  isPress = false;
}

bool DragTurn::PressLandsOnObject(rd::Vec2 pixel) const {
  rd::GameObject* main = camera_.get();
  rd::Camera* camera = main ? main->GetComponent<rd::Camera>() : nullptr;
  rd::Input* input = rd::Input::Of(world());
  if (!camera || !input) return false;
  const rd::Vec2 point = camera->View(input->windowSize()).ScreenToWorld(pixel);
  for (rd::Collider* c : gameObject().GetComponents<rd::Collider>())
    if (c->enabled() && c->OverlapPoint(point)) return true;
  return false;
}

void DragTurn::Update() {
  rd::Input* input = rd::Input::Of(world());
  if (!input) return;
  if (!isPress) {
    for (const rd::Touch& touch : input->touches())
      if (touch.began && PressLandsOnObject(touch.position)) {
        isPress = true;
        pointer_ = touch.id;
        // Starting from the press position makes the first move count from there; the turning
        // itself begins on the next update.
        mPrevPos = touch.position;
        break;
      }
    return;
  }
  const rd::Touch* touch = input->touch(pointer_);
  // The pointer can vanish without an ended touch being seen here, and the grab must not outlast
  // it.
  if (!touch) {
    isPress = false;
    return;
  }
  mPosDelta = (touch->position - mPrevPos) * speedRotate;
  Turn();
  mPrevPos = touch->position;
  // Checked after Turn, so the move made in the lifting frame still counts.
  if (touch->ended) isPress = false;
}

// Window pixels run down the screen: the move is turned world-way up before it meets the camera's
// right. An object tipped past the horizontal is left as it is.
void DragTurn::Turn() {
  const rd::Vec2 up = Along(gameObject().transform.rotation() + 90);
  // The caller still updates mPrevPos, so the angle does not jump once the object is upright
  // again.
  if (up.y < 0) return;
  rd::GameObject* main = camera_.get();
  const rd::Vec2 right = Along(main ? main->transform.rotation() : 0);
  const rd::Vec2 move{mPosDelta.x, -mPosDelta.y};
  // Dragging 10 pixels right at 0.5 gives a move of (5, 0), which under an unrotated camera takes
  // 5 degrees off. The remainder keeps its sign, so the angle stays between -360 and 360.
  angle = std::fmod(angle - (move.x * right.x + move.y * right.y), 360.f);
  ShowTurnAboutUpAxis(gameObject(), baseScale_, angle);
}

void DragTurn::Fields(DragTurn& d, rd::FieldReader& f) {
  f.Float("speedRotate", &d.speedRotate).Float("angle", &d.angle);
}

}  // namespace game
