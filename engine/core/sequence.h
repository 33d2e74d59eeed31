#pragma once
// Timed sequences: coroutines a behaviour starts to run steps with waits in between.
//
//   Sequence Blink() {
//     sprite->SetVisible(false);
//     co_await Seconds(0.2f);          // game time: stops while paused
//     sprite->SetVisible(true);
//     co_await NextFixedStep();        // after the next physics step
//     co_await Other();                // runs another sequence to its end
//   }
//   StartSequence(Blink());
//
// A sequence belongs to the behaviour that started it: it ends when that behaviour is destroyed or
// its object deactivated, or when asked (StopSequence / StopAllSequences). Its captured pointers
// are therefore safe to use for as long as the owner lives.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace rd {

struct SequenceWait {
  enum Kind { kNone, kGameSeconds, kUnscaledSeconds, kFrame, kFixedStep, kUntil, kChild };
  Kind kind = kNone;
  float seconds = 0;
  std::function<bool()> until;
  std::coroutine_handle<> child;  // kChild: a nested sequence handed over to the runner
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // co_await another sequence: the runner runs it to its end, then resumes the caller.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle child;
      bool await_ready() const noexcept { return !child; }
      void await_suspend(Handle parent) noexcept {
        parent.promise().wait = SequenceWait{SequenceWait::kChild, 0, {}, child};
      }
      void await_resume() const noexcept {}
    };
    return Awaiter{Release()};
  }

 private:
  Handle handle_;
};

// The things a sequence can wait for.
struct SequenceAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline SequenceAwaiter Seconds(float s) { return {{SequenceWait::kGameSeconds, s, {}, {}}}; }
inline SequenceAwaiter UnscaledSeconds(float s) { return {{SequenceWait::kUnscaledSeconds, s, {}, {}}}; }
inline SequenceAwaiter NextFrame() { return {{SequenceWait::kFrame, 0, {}, {}}}; }
inline SequenceAwaiter NextFixedStep() { return {{SequenceWait::kFixedStep, 0, {}, {}}}; }
inline SequenceAwaiter Until(std::function<bool()> condition) {
  return {{SequenceWait::kUntil, 0, std::move(condition), {}}};
}

}  // namespace rd
