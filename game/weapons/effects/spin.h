#pragma once
// A showcase spin ("Rotate"): the object turns about its vertical axis at 100° a second of game
// time. Seen side-on that turn is a width that swings through cos(angle), flipping the drawing
// every half turn, so the spin shows without a third dimension.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

// Shows a turn of `degrees` about the object's vertical axis, seen side-on: its width is the
// base width times cos(degrees).
void ShowTurnAboutUpAxis(rd::GameObject& o, rd::Vec2 baseScale, float degrees);

class Spin final : public rd::Behaviour {
 public:
  static void Fields(Spin& s, rd::FieldReader& f);

  static constexpr float kDegreesPerSecond = 100;

  float angle = 0;  // degrees about the vertical axis

  void Start() override;
  void Update() override;

 private:
  rd::Vec2 baseScale_{1, 1};
};

}  // namespace game
