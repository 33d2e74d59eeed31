#pragma once
// A counting label: counts its text up to a value over timeEffect physics steps while it pulses
// towards colorEffect and addSizeFont larger, then settles on the exact value in its own look.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "game/core/counting_text.h"
#include "engine/core/field_reader.h"

namespace game {

class EffectUpScore final : public rd::Behaviour, public CountingText {
 public:
  static void Fields(EffectUpScore& e, rd::FieldReader& f);  // its designer fields
  static constexpr int kMinTimeEffect = 2;  // a shorter count would have no half period to pulse in

  int timeEffect = 20;  // physics steps
  rd::Color colorEffect{1, 0.85f, 0.2f, 1};
  float addSizeFont = 10;

  void Awake() override;
  void FixedUpdate() override;

  void StartEffect(float to, float from = 0);
  void CountUp(float to, float from) override { StartEffect(to, from); }
  bool running() const { return running_; }

 private:
  void Show(float value);
  void Pulse(float direction);
  void RestoreLook();

  rd::Handle<rd::Label> label_;
  rd::Color restColor_;
  int restSize_ = 0;
  int halfPeriod_ = 1;
  float from_ = 0, to_ = 0, value_ = 0;
  int step_ = 0;
  bool running_ = false;
};

}  // namespace game
