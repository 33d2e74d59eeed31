#pragma once
// A preview the player turns by dragging ("Roate3D"): a press on the object's collider, by the
// mouse or a finger, grabs it; while that pointer stays down each frame's move along the camera's
// right turns the object about its own vertical axis by −(move × speedRotate) degrees (a drag to
// the right turns it away), as long as the object stands upright; lifting the pointer lets go.
// The turn shows side-on as the spin does (spin.h): a width through cos(angle).
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class Transform;
}  // namespace rd

namespace game {

class DragTurn final : public rd::Behaviour {
 public:
  static void Fields(DragTurn& d, rd::FieldReader& f);

  float speedRotate = 0.5f;  // degrees per window pixel dragged
  float angle = 0;           // degrees about the vertical axis
  rd::Vec2 mPosDelta, mPrevPos;  // this frame's move (scaled) and the pointer's last position, window pixels
  bool isPress = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool PressLandsOnObject(rd::Vec2 pixel) const;
  void Turn();
  rd::Handle<rd::GameObject> camera_;
  rd::Vec2 baseScale_{1, 1};
  int pointer_ = 0;  // the touch id that grabbed it: 0 the mouse, fingers from 1
};

}  // namespace game
