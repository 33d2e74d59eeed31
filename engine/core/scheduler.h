#pragma once
// Runs timed sequences and timers for a world. Each task has an owner; a task whose owner is gone
// (destroyed, or asked to be) is dropped without running.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"

namespace rd {

using TaskId = uint64_t;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a sequence: it runs at once up to its first wait.
  TaskId Start(Object* owner, Sequence sequence);
  // Calls fn after delay seconds, then every period seconds if period > 0.
  TaskId After(Object* owner, float delay, std::function<void()> fn, float period = 0,
               bool unscaled = false);

  void Stop(TaskId id);
  void StopOwner(const Object* owner);     // sequences and timers
  void StopSequences(const Object* owner); // sequences only
  bool Running(TaskId id) const;
  size_t size() const { return sequences_.size() + timers_.size(); }

  void RunFrame();      // after the frame updates
  void RunFixedStep();  // after the physics step and its contacts

 private:
  struct Entry {
    TaskId id;
    const Object* owner;
    Handle<Object> alive;
    std::vector<Sequence::Handle> stack;  // the running sequence and the ones awaiting it
    double wakeAt = 0;
    int64_t armedAt = 0;                  // frame or step count when the wait began
    bool done = false;
  };
  struct Timer {
    TaskId id;
    const Object* owner;
    Handle<Object> alive;
    double due;
    float period;
    bool unscaled;
    std::function<void()> fn;
    bool done = false;
  };

  void RunAt(size_t index);
  void Advance(Entry& e);  // resumes the top of the stack until it waits or ends
  void Arm(Entry& e);
  bool Ready(const Entry& e, bool fixedPhase) const;
  static void Destroy(Entry& e);
  void Compact();

  const Time& time_;
  std::vector<Entry> sequences_;
  std::vector<Timer> timers_;
  TaskId nextId_ = 1;
  bool runningFixed_ = false;
};

}  // namespace rd
