#include "game/arenas/hazards/block_move.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void BlockMove::Fields(BlockMove& b, rd::FieldReader& f) {
  // "type" names the component itself in a prefab, so the axis goes by its enum's name.
  f.Enum("TypeMove", &b.type, {{"UpDown", TypeMove::UpDown}, {"LeftRight", TypeMove::LeftRight}});
  // A run of no time would finish and start the next in the same instant, for ever.
  f.Float("pos1", &b.pos1).Float("pos2", &b.pos2).Float("firstTime", &b.firstTime, 0.01f, 1e4f)
      .Float("loopTime", &b.loopTime, 0.01f, 1e4f);
}

void BlockMove::Start() {
  rd::Vec2 local = transform().localPosition();
  coordinate_ = type == TypeMove::LeftRight ? local.x : local.y;
  RunTo(pos1, firstTime, true);
}

void BlockMove::RunTo(float target, float seconds, bool towardFirst) {
  rd::TweenOptions options;
  options.onComplete = [this, towardFirst] { RunTo(towardFirst ? pos2 : pos1, loopTime, !towardFirst); };
  world().tweens().Float(this, coordinate_, target, seconds, [this](float v) { coordinate_ = v; }, options);
}

void BlockMove::FixedUpdate() {
  rd::Vec2 local = transform().localPosition();
  (type == TypeMove::LeftRight ? local.x : local.y) = coordinate_;
  DriveToLocal(gameObject(), local, world().time().fixedDeltaTime);
}

}  // namespace game
