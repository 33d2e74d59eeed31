/*
 * Counts a label's number from one value to another in physics steps while its colour and size
 * pulse. StartEffect stores both ends and resets the run; FixedUpdate then adds an equal share per
 * step and has Pulse move the look out for one half and back for the other. Awake has to run
 * first, because it caches the label and the resting look that RestoreLook returns to.
 */
#include "game/ingame_ui/effect_up_score.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"

namespace game {

void EffectUpScore::Fields(EffectUpScore& e, rd::FieldReader& f) {
  f.Int("timeEffect", &e.timeEffect, kMinTimeEffect, 100000)
      .Color("colorEffect", &e.colorEffect)
      .Float("addSizeFont", &e.addSizeFont, -1000, 1000);
}

void EffectUpScore::Awake() {
  timeEffect = std::max(timeEffect, kMinTimeEffect);
  // Integer halving: a timeEffect of 21 gives 10, so steps 1 to 20 count and pulse and step 21
  // settles.
  halfPeriod_ = timeEffect / 2;
  rd::Label* label = gameObject().GetComponent<rd::Label>();
  if (!label) return;
  label_.Reset(label);
  restColor_ = label->color;
  restSize_ = label->style.size;
}

void EffectUpScore::StartEffect(float to, float from) {
  from_ = from;
  to_ = to;
  value_ = from;
  step_ = 0;
  running_ = true;
  // A restart may interrupt a pulse, and Pulse adds to the label's current look, so the resting
  // look must come back first or the offsets would pile up.
  RestoreLook();
  Show(from);
}

void EffectUpScore::RestoreLook() {
  if (rd::Label* label = label_.live()) {
    label->color = restColor_;
    label->style.size = restSize_;
  }
}

void EffectUpScore::FixedUpdate() {
  if (!running_) return;
  ++step_;
  if (step_ > 2 * halfPeriod_) {
    running_ = false;
    RestoreLook();
    // Shows the target itself, not value_, which carries float rounding and, for an odd
    // timeEffect, falls one share short.
    Show(to_);
    return;
  }
  value_ += (to_ - from_) / static_cast<float>(timeEffect);
  Show(value_);
  Pulse(step_ <= halfPeriod_ ? 1.f : -1.f);
}

// One step of the pulse: towards the effect look (direction 1) or back (-1). The size stays a
// whole number, so a step below half a pixel leaves it as it is.
void EffectUpScore::Pulse(float direction) {
  rd::Label* label = label_.live();
  if (!label) return;
  // Each step covers 1/halfPeriod_ of the full change: with a half period of 10 and addSizeFont
  // 10, the size moves by 1 per step.
  float k = direction / static_cast<float>(halfPeriod_);
  rd::Color& c = label->color;
  c = {c.r + (colorEffect.r - restColor_.r) * k, c.g + (colorEffect.g - restColor_.g) * k,
       c.b + (colorEffect.b - restColor_.b) * k, c.a + (colorEffect.a - restColor_.a) * k};
  // A negative addSizeFont shrinks the text, and the floor of 1 keeps the size positive.
  label->style.size = std::max(1, static_cast<int>(std::lround(label->style.size + addSizeFont * k)));
}

void EffectUpScore::Show(float value) {
  if (rd::Label* label = label_.live()) label->text = std::to_string(std::lround(value));
}

}  // namespace game
