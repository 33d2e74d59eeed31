/*
 * Checks that timers and coroutine sequences resume on the right frame and clock, and that they
 * stop when cancelled or when their owner goes. The fixture holds a world and one component whose
 * start and stop calls are public. A test starts work through it, drives the world frame by frame,
 * then looks at recorded times, counters or a log. RunFrames steps 0.02 s at a time, so 50 frames
 * make one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace rd {
namespace {

// A behaviour that lets tests start its timers and sequences.
struct Owner : Behaviour {
  using Behaviour::CancelInvoke;
  using Behaviour::Invoke;
  using Behaviour::InvokeRepeating;
  using Behaviour::InvokeUnscaled;
  using Behaviour::StartSequence;
  using Behaviour::StopAllSequences;
  using Behaviour::StopSequence;
};

class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest() {
    object = world.CreateObject("owner");
    owner = object->AddComponent<Owner>();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02f);
  }
  World world;
  GameObject* object;
  Owner* owner;
  std::vector<double> calls;
  // Stores the game clock rather than a count, so a test can check both how often and when a
  // callback ran.
  void Mark() { calls.push_back(world.time().time); }
};

TEST_F(SchedulerTest, TimerFiresOnceAtItsTime) {
  owner->Invoke(1.f, [&] { Mark(); });
  // 49 frames reach 0.98 s, just short of the timer, and the 50th brings the clock to 1.0. The
  // long run that follows gives a wrong second call time to show.
  RunFrames(49);
  EXPECT_TRUE(calls.empty());
  RunFrames(100);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 1.0, 1e-4) << "the frame that reaches the time, not the one after";
}

TEST_F(SchedulerTest, RepeatingTimerFiresAfterTThenEveryP) {
  owner->InvokeRepeating(0.5f, 0.3f, [&] { Mark(); });
  // 85 frames are 1.7 s, the due time of the fifth call: 0.5, 0.8, 1.1, 1.4, 1.7. Comparing each
  // with 0.5 + 0.3 * i catches an error that adds up over the repeats.
  RunFrames(85);
  ASSERT_EQ(calls.size(), 5u);
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], 0.5 + 0.3 * i, 1e-4) << i;
}

TEST_F(SchedulerTest, GameTimersWaitWhilePausedUnscaledOnesDoNot) {
  int game = 0, unscaled = 0;
  owner->Invoke(0.1f, [&] { ++game; });
  owner->InvokeUnscaled(0.1f, [&] { ++unscaled; });
  world.time().timeScale = 0;
  RunFrames(50);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(unscaled, 1);
  world.time().timeScale = 1;
  // Five frames are 0.1 s, the whole delay, so the second spent paused must have counted for
  // nothing.
  RunFrames(5);
  EXPECT_EQ(game, 1);
}

TEST_F(SchedulerTest, CancelledTimerAndTimersOfAGoneOwnerNeverRun) {
  TaskId cancelled = owner->Invoke(0.1f, [&] { Mark(); });
  owner->CancelInvoke(cancelled);
  GameObject* other = world.CreateObject("other");
  auto* doomed = other->AddComponent<Owner>();
  // With no first delay this timer is due in the very next frame, so only the destroy request can
  // keep it quiet.
  doomed->InvokeRepeating(0.f, 0.1f, [&] { Mark(); });
  world.Destroy(other);  // asked for this frame: its timer must not fire in it
  RunFrames(50);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(world.scheduler().Running(cancelled));
  EXPECT_EQ(world.scheduler().size(), 0u);
}

TEST_F(SchedulerTest, TasksWithoutAnOwnerRun) {
  int fired = 0;
  world.scheduler().After(nullptr, 0.1f, [&] { ++fired; });
  // The counter is passed as a parameter, not captured: a coroutine keeps its parameters in its
  // own frame, while captures live in the lambda object, which is gone once this statement ends.
  world.scheduler().Start(nullptr, [](int& f) -> Sequence {
    co_await Seconds(0.1f);
    ++f;
  }(fired));
  RunFrames(5);
  EXPECT_EQ(fired, 2);
}

// The log is held by reference across every wait, so it must outlive the sequence.
Sequence Steps(std::vector<std::string>& log) {
  log.push_back("begin");
  co_await Seconds(0.5f);
  log.push_back("game");
  co_await UnscaledSeconds(0.5f);
  log.push_back("unscaled");
  co_await NextFrame();
  log.push_back("frame");
  co_await NextFixedStep();
  log.push_back("step");
}

TEST_F(SchedulerTest, SequenceWaitsInEachKind) {
  std::vector<std::string> log;
  owner->StartSequence(Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  world.time().timeScale = 0.5f;
  // 49 frames at half speed give 0.49 game seconds; the next one completes the 0.5.
  RunFrames(49);
  EXPECT_EQ(log.size(), 1u) << "half a game second takes a second at half speed";
  RunFrames(1);
  EXPECT_EQ(log.back(), "game");
  world.time().timeScale = 0;
  // The unscaled wait starts when the game wait ends, so 24 frames make 0.48 s and the 25th
  // completes it.
  RunFrames(24);
  EXPECT_EQ(log.back(), "game");
  RunFrames(1);
  EXPECT_EQ(log.back(), "unscaled") << "unscaled waits run through a pause";
  world.time().timeScale = 1;
  world.Frame(0.02f);
  EXPECT_EQ(log.back(), "frame");
  world.Frame(0.04f);
  EXPECT_EQ(log.back(), "step");
}

Sequence Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

TEST_F(SchedulerTest, SequencesStopOnRequestAndWithTheirOwner) {
  int a = 0, b = 0, c = 0;
  // Starting already ticks once, so a counter reads one more than the frames its sequence lived
  // through: a and c end at 1 + 1, b at 1 + 3.
  TaskId first = owner->StartSequence(Forever(a));
  owner->StartSequence(Forever(b));
  GameObject* other = world.CreateObject("other");
  other->AddComponent<Owner>()->StartSequence(Forever(c));
  world.Frame(0.02f);
  owner->StopSequence(first);
  world.Destroy(other);
  world.Frame(0.02f);
  world.Frame(0.02f);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(c, 2) << "a destroy request stops it in the same frame";
  owner->StopAllSequences();
  world.Frame(0.02f);
  EXPECT_EQ(b, 4);
}

TEST_F(SchedulerTest, SequenceThatStopsItselfEndsAtItsNextWait) {
  int after = 0;
  TaskId id = 0;
  // The id is passed by reference because it is assigned only after StartSequence returns. The
  // first wait is needed for the same reason: before it, self would still be 0.
  id = owner->StartSequence([](Owner& o, TaskId& self, int& n) -> Sequence {
    co_await NextFrame();
    o.world().scheduler().Stop(self);
    co_await NextFrame();
    ++n;
  }(*owner, id, after));
  for (int i = 0; i < 5; ++i) world.Frame(0.02f);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(world.scheduler().Running(id));
}

Sequence Child(std::vector<std::string>& log) {
  log.push_back("child");
  co_await NextFrame();
  log.push_back("child done");
}

Sequence Parent(std::vector<std::string>& log) {
  // The parent resumes in the same frame in which the child ends, so a single frame is enough to
  // complete the log.
  co_await Child(log);
  log.push_back("parent");
}

TEST_F(SchedulerTest, AwaitedSequenceRunsToItsEndFirst) {
  std::vector<std::string> log;
  owner->StartSequence(Parent(log));
  world.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent"}));
}

}  // namespace
}  // namespace rd
