#pragma once
// A parallax layer: each step it moves against the camera's motion by Speed times the step, so
// far layers lag behind near ones. It starts from where the camera is, so the first step does not
// jump. With AdaptColor it takes the background strip's colour shortly after it starts.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class LineRenderer;
}

namespace game {

class Parallax final : public rd::Behaviour {
 public:
  static constexpr float kColourDelay = 0.04f;
  rd::Handle<rd::GameObject> Camera;       // "Main Camera" when not set
  rd::Handle<rd::LineRenderer> Background; // the strip ("SwordCharge") when not set
  rd::Vec2 ActualCamPos, PastCamPos;
  float Speed = 1;
  bool AdaptColor = false;

  static void Fields(Parallax& p, rd::FieldReader& f);

  void Start() override;
  void FixedUpdate() override;
  void Colorisation();
};

}  // namespace game
