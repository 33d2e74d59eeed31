#pragma once
// A light band that sweeps across a menu button or picture now and then, to draw the eye: it
// crosses in shiningTime seconds, waits a second, and crosses again while the object is shown.
#include "engine/core/behaviour.h"
#include "engine/ui/graphic.h"
#include "engine/core/field_reader.h"

namespace game {

// The band itself, drawn over the object's other graphics and kept inside its rectangle.
class ShineBand final : public rd::Graphic {
 public:
  ShineBand() {
    raycastTarget = false;
    color = {1, 1, 1, 0.35f};
  }
  float progress = -1;  // 0..1 across the rectangle; outside: not drawn
  float width = 0.2f;   // of the rectangle's width

  void Draw(rd::Painter& painter, rd::Rect rect) override;
};

class Shining final : public rd::Behaviour {
 public:
  static void Fields(Shining& s, rd::FieldReader& f);  // its designer fields
  static constexpr float kPause = 1;

  float width = 0.2f;
  float shiningTime = 1;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  rd::Handle<ShineBand> band_;
  float clock_ = 0;
};

}  // namespace game
