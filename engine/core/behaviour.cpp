/*
 * Forwards a behaviour's timers and sequences to its world's scheduler, passing the behaviour as
 * owner so its sequences can be stopped together. The world is reached through the owning object,
 * so these calls need an attached behaviour.
 */
#include "engine/core/behaviour.h"

#include "engine/core/world.h"

namespace rd {

TaskId Behaviour::StartSequence(Sequence sequence) { return world().scheduler().Start(this, std::move(sequence)); }
void Behaviour::StopSequence(TaskId id) { world().scheduler().Stop(id); }
void Behaviour::StopAllSequences() { world().scheduler().StopSequences(this); }
TaskId Behaviour::Invoke(float delay, std::function<void()> fn) {
  return world().scheduler().After(this, delay, std::move(fn));
}
TaskId Behaviour::InvokeRepeating(float delay, float period, std::function<void()> fn) {
  return world().scheduler().After(this, delay, std::move(fn), period);
}
TaskId Behaviour::InvokeUnscaled(float delay, std::function<void()> fn) {
  // The 0 means no repeat period; the final true selects unscaled time.
  return world().scheduler().After(this, delay, std::move(fn), 0, true);
}
void Behaviour::CancelInvoke(TaskId id) { world().scheduler().Stop(id); }

}  // namespace rd
