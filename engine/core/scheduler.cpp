#include "engine/core/scheduler.h"

#include <algorithm>

namespace rd {

namespace {

// The game clock adds up float frame times, so 50 frames of 0.02 s come to a hair under 1 s; a
// task due at 1 s must still run in the fiftieth frame.
constexpr double kTimeSlack = 1e-5;

// Tasks started without an owner belong to the world and run until done or stopped.
bool OwnerGone(const Object* owner, const Handle<Object>& alive) { return owner && !alive.live(); }

}  // namespace

Scheduler::~Scheduler() {
  for (auto& e : sequences_) Destroy(e);
}

TaskId Scheduler::Start(Object* owner, Sequence sequence) {
  if (!sequence.valid()) return 0;
  Entry e{nextId_++, owner, Handle<Object>(owner), {sequence.Release()}};
  TaskId id = e.id;
  sequences_.push_back(std::move(e));
  RunAt(sequences_.size() - 1);
  return id;
}

TaskId Scheduler::After(Object* owner, float delay, std::function<void()> fn, float period,
                        bool unscaled) {
  double now = unscaled ? time_.unscaledTime : time_.time;
  timers_.push_back(Timer{nextId_++, owner, Handle<Object>(owner), now + std::max(0.f, delay),
                          period, unscaled, std::move(fn)});
  return timers_.back().id;
}

void Scheduler::Stop(TaskId id) {
  for (auto& e : sequences_)
    if (e.id == id) Destroy(e);
  for (auto& t : timers_)
    if (t.id == id) t.done = true;
}

void Scheduler::StopOwner(const Object* owner) {
  StopSequences(owner);
  for (auto& t : timers_)
    if (t.owner == owner) t.done = true;
}

void Scheduler::StopSequences(const Object* owner) {
  for (auto& e : sequences_)
    if (e.owner == owner) Destroy(e);
}

bool Scheduler::Running(TaskId id) const {
  for (auto& e : sequences_)
    if (e.id == id) return !e.done;
  for (auto& t : timers_)
    if (t.id == id) return !t.done;
  return false;
}

void Scheduler::Destroy(Entry& e) {
  for (auto h : e.stack) h.destroy();
  e.stack.clear();
  e.done = true;
}

// The running entry is taken out of the vector while it runs: the sequence may start others (the
// vector grows) or stop itself (only its empty shell is marked, and it ends once it yields).
void Scheduler::RunAt(size_t index) {
  Entry e = std::move(sequences_[index]);
  sequences_[index].done = false;
  Advance(e);
  bool stoppedWhileRunning = sequences_[index].done;
  sequences_[index] = std::move(e);
  if (stoppedWhileRunning) Destroy(sequences_[index]);
}

void Scheduler::Advance(Entry& e) {
  while (!e.stack.empty()) {
    if (OwnerGone(e.owner, e.alive)) return Destroy(e);
    Sequence::Handle top = e.stack.back();
    top.resume();
    if (top.done()) {
      top.destroy();
      e.stack.pop_back();
      continue;  // the caller that awaited it goes on at once
    }
    SequenceWait& wait = top.promise().wait;
    if (wait.kind == SequenceWait::kChild) {
      e.stack.push_back(Sequence::Handle::from_address(wait.child.address()));
      wait = {};
      continue;
    }
    Arm(e);
    return;
  }
  e.done = true;
}

void Scheduler::Arm(Entry& e) {
  const SequenceWait& wait = e.stack.back().promise().wait;
  switch (wait.kind) {
    case SequenceWait::kGameSeconds: e.wakeAt = time_.time + wait.seconds; break;
    case SequenceWait::kUnscaledSeconds: e.wakeAt = time_.unscaledTime + wait.seconds; break;
    case SequenceWait::kFixedStep:
      // Waiting from a step's behaviour calls means "after this step's physics".
      e.armedAt = time_.inFixedStep && !runningFixed_ ? time_.fixedStepCount - 1 : time_.fixedStepCount;
      break;
    // Waiting between frames means "in the next frame", which still has the current count.
    default: e.armedAt = time_.inFrame ? time_.frameCount : time_.frameCount - 1; break;
  }
}

bool Scheduler::Ready(const Entry& e, bool fixedPhase) const {
  if (e.done || e.stack.empty()) return false;
  const SequenceWait& wait = e.stack.back().promise().wait;
  if (fixedPhase) return wait.kind == SequenceWait::kFixedStep && time_.fixedStepCount > e.armedAt;
  switch (wait.kind) {
    case SequenceWait::kGameSeconds: return time_.time + kTimeSlack >= e.wakeAt;
    case SequenceWait::kUnscaledSeconds: return time_.unscaledTime + kTimeSlack >= e.wakeAt;
    case SequenceWait::kFrame: return time_.frameCount > e.armedAt;
    case SequenceWait::kUntil: return !wait.until || wait.until();
    default: return false;
  }
}

void Scheduler::RunFrame() {
  for (size_t i = 0, n = sequences_.size(); i < n; ++i) {
    if (!sequences_[i].done && OwnerGone(sequences_[i].owner, sequences_[i].alive)) Destroy(sequences_[i]);
    if (Ready(sequences_[i], false)) RunAt(i);
  }
  for (size_t i = 0, n = timers_.size(); i < n; ++i) {
    if (timers_[i].done) continue;
    if (OwnerGone(timers_[i].owner, timers_[i].alive)) {
      timers_[i].done = true;
      continue;
    }
    double now = timers_[i].unscaled ? time_.unscaledTime : time_.time;
    if (now + kTimeSlack < timers_[i].due) continue;
    if (timers_[i].period > 0)
      timers_[i].due += std::max(timers_[i].period, 0.001f);
    else
      timers_[i].done = true;
    auto fn = timers_[i].fn;  // the call may add timers and move the vector
    fn();
  }
  Compact();
}

void Scheduler::RunFixedStep() {
  runningFixed_ = true;
  for (size_t i = 0, n = sequences_.size(); i < n; ++i) {
    if (Ready(sequences_[i], true)) RunAt(i);
  }
  runningFixed_ = false;
}

void Scheduler::Compact() {
  std::erase_if(sequences_, [](const Entry& e) { return e.done; });
  std::erase_if(timers_, [](const Timer& t) { return t.done; });
}

}  // namespace rd
