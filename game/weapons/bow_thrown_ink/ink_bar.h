#pragma once
// A bar of the ink brush's pool, laid along an ink line in one of two looks. A blob that strikes
// a wall or the ground leaves a black steel bar there: frozen in place, harmless, a bouncy
// surface. A blob that meets nothing in its flight drops a crate in its side's colour: free to
// fall, hurting at once, squaring itself up from the long bar into a block (of side about half
// the line's length and a bar's thickness), a block larger than maxSide shrinking to it.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class InkBar final : public rd::Behaviour {
 public:
  static void Fields(InkBar& b, rd::FieldReader& f);

  // Steps a bar outlives its set life time: a steel bar 80, a crate 30.
  static constexpr int kSteelExtraLife = 80, kCrateExtraLife = 30;
  static constexpr float kSquareTolerance = 0.1f;

  float xDim = 1, yDim = 1;  // the scale being shaped
  float shrinkStep = 0.5f;   // how much a block larger than maxSide loses a step
  float maxSide = 5;
  float thickness = 0.3f;    // the bar's scale across its line
  rd::Handle<rd::GameObject> crateLook, steelLook;  // the crate's and the steel bar's looks

  // Lays the bar from `from` to `to` (angleRot: the art's own angle, degrees) and shows it.
  void LayAsSteel(rd::Vec2 from, rd::Vec2 to, float angleRot);
  void DropAsCrate(rd::Vec2 from, rd::Vec2 to, float angleRot, bool blue);

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Shape(rd::Vec2 from, rd::Vec2 to, float angleRot);
  void ShowLook(bool crate, rd::Color colour, const char* tag, int extraLife);
};

}  // namespace game
