/*
 * Registers the slow-motion manager and the two curtain types with readers for their scene data.
 * Both curtains share ReadCurtain, and transitionInScene reads OneTime on top of it.
 */
#include "game/duel/slow_motion_types.h"

#include "engine/core/registry.h"
#include "game/duel/timer_manager.h"
#include "game/duel/transision_scene.h"

namespace game {

namespace {

// Works for a type with float members Transparent and SpeedTrans; a new field common to both
// curtains belongs here.
template <class T>
void ReadCurtain(T& t, rd::FieldReader& f) {
  f.Float("Transparent", &t.Transparent, 0, 1).Float("SpeedTrans", &t.SpeedTrans, 0, 1);
}

}  // namespace

void RegisterSlowMotionTypes(rd::ComponentRegistry& types) {
  types.Register<TimerManager>("TimerManager", [](TimerManager& t, rd::FieldReader& f) {
    f.Float("slowdownFactor", &t.slowdownFactor, 0.01f, 1).Float("slowdownLength", &t.slowdownLength, 0.01f, 60);
    f.Bool("slowOnRoundEnd", &t.slowOnRoundEnd);
  });
  // ReadCurtain already takes the component and the reader, so it is passed directly without a
  // lambda.
  types.Register<TransisionScene>("TransisionScene", ReadCurtain<TransisionScene>);
  types.Register<transitionInScene>("transitionInScene", [](transitionInScene& t, rd::FieldReader& f) {
    ReadCurtain(t, f);
    f.Bool("OneTime", &t.OneTime);
  });
}

}  // namespace game
