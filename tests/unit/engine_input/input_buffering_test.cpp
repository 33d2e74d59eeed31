// Every press and release reaches exactly one physics step and exactly one frame, whatever the
// number of steps a frame runs.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

struct Seen {
  int began = 0, ended = 0, keyDown = 0, keyUp = 0;
};

class Watcher : public Behaviour {
 public:
  Seen steps, frames;
  void FixedUpdate() override { Count(steps); }
  void Update() override { Count(frames); }

 private:
  void Count(Seen& s) {
    auto* input = Input::Of(world());
    for (auto& t : input->touches()) {
      s.began += t.began;
      s.ended += t.ended;
    }
    s.keyDown += input->GetKeyDown("Space");
    s.keyUp += input->GetKeyUp("space");
  }
};

// A frame of 0.01 s runs no step (the step is 0.02 s), one of 0.02 s runs one, 0.04 s two.
constexpr float kNoStep = 0.01f, kOneStep = 0.02f, kTwoSteps = 0.04f;

enum class Do { kDown, kUp, kNothing };
struct FrameCase {
  Do touch;
  float dt;
};
struct BufferCase {
  const char* name;
  std::vector<FrameCase> frames;
  // A key is held or not: two presses before one look read as one, unlike two fingers.
  bool keysCountEachPress = true;
};

class InputBuffering : public ::testing::TestWithParam<BufferCase> {};

TEST_P(InputBuffering, EachPressAndReleaseIsSeenOncePerReader) {
  World world;
  auto* input = world.AddSystem<Input>(world, Vec2{800, 600}, false);
  auto* watcher = world.CreateObject("watcher")->AddComponent<Watcher>();
  world.Frame(kOneStep);  // started
  int downs = 0, ups = 0;
  for (auto& f : GetParam().frames) {
    if (f.touch == Do::kDown) {
      input->Inject(MouseEvent(SDL_MOUSEBUTTONDOWN, {10, 10}));
      input->Inject(KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
      ++downs;
    } else if (f.touch == Do::kUp) {
      input->Inject(MouseEvent(SDL_MOUSEBUTTONUP, {12, 10}));
      input->Inject(KeyEvent(SDL_KEYUP, SDLK_SPACE));
      ++ups;
    }
    world.Frame(f.dt);
  }
  // Let any step still owed run.
  world.Frame(kOneStep);
  world.Frame(kOneStep);
  EXPECT_EQ(watcher->steps.began, downs);
  EXPECT_EQ(watcher->steps.ended, ups);
  if (GetParam().keysCountEachPress) {
    EXPECT_EQ(watcher->steps.keyDown, downs);
    EXPECT_EQ(watcher->steps.keyUp, ups);
  } else {
    EXPECT_EQ(watcher->steps.keyDown, 1);
    EXPECT_EQ(watcher->steps.keyUp, 1);
  }
  EXPECT_EQ(watcher->frames.began, downs);
  EXPECT_EQ(watcher->frames.ended, ups);
  EXPECT_EQ(watcher->frames.keyDown, downs);
  EXPECT_EQ(watcher->frames.keyUp, ups);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, InputBuffering,
    ::testing::Values(
        BufferCase{"OneStepEach", {{Do::kDown, kOneStep}, {Do::kUp, kOneStep}}},
        BufferCase{"DownInAFrameWithoutSteps", {{Do::kDown, kNoStep}, {Do::kNothing, kNoStep}, {Do::kUp, kOneStep}}},
        BufferCase{"TapWithinFramesWithoutSteps", {{Do::kDown, kNoStep}, {Do::kUp, kNoStep}}},
        BufferCase{"DownInAFrameWithTwoSteps", {{Do::kDown, kTwoSteps}, {Do::kUp, kTwoSteps}}},
        BufferCase{"TwoTapsBeforeAnyStep",
                   {{Do::kDown, kNoStep}, {Do::kUp, 0}, {Do::kDown, 0}, {Do::kUp, kNoStep}}, false},
        BufferCase{"Mixed", {{Do::kDown, kTwoSteps}, {Do::kNothing, kNoStep}, {Do::kUp, kNoStep},
                             {Do::kDown, kTwoSteps}, {Do::kUp, kTwoSteps}}}),
    rd::test_support::CaseName());

TEST(InputBufferingDetail, SecondStepOfAFrameSeesTheFingerHeldNotBegun) {
  World world;
  auto* input = world.AddSystem<Input>(world, Vec2{800, 600}, false);
  struct Phases : Behaviour {
    std::vector<TouchPhase> seen;
    void FixedUpdate() override {
      for (auto& t : Input::Of(world())->touches()) seen.push_back(t.phase());
    }
  };
  auto* phases = world.CreateObject("p")->AddComponent<Phases>();
  world.Frame(kOneStep);
  input->Inject(MouseEvent(SDL_MOUSEBUTTONDOWN, {5, 5}));
  world.Frame(kTwoSteps);
  EXPECT_EQ(phases->seen, (std::vector<TouchPhase>{TouchPhase::kBegan, TouchPhase::kStationary}));
}

}  // namespace
}  // namespace rd

namespace rd {
namespace {

TEST(InputBufferingDetail, PressesWhileTheGameClockStandsStillNeverReachASteps) {
  World world;
  auto* input = world.AddSystem<Input>(world, Vec2{800, 600}, false);
  auto* watcher = world.CreateObject("watcher")->AddComponent<Watcher>();
  // The "resume" button: restarts the clock from inside the frame that delivered the tap.
  struct Resume : Behaviour {
    void Update() override {
      for (auto& t : Input::Of(world())->touches())
        if (t.ended && t.id == 0) world().time().timeScale = 1;
    }
  };
  world.CreateObject("resume")->AddComponent<Resume>();
  world.Frame(kOneStep);
  input->Inject(FingerEvent(SDL_FINGERDOWN, 7, {0.5f, 0.5f}));  // held across the pause
  world.Frame(kOneStep);
  world.time().timeScale = 0;
  for (int i = 0; i < 3; ++i) {
    input->Inject(KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
    input->Inject(KeyEvent(SDL_KEYUP, SDLK_SPACE));
    world.Frame(kOneStep);
  }
  input->Inject(MouseEvent(SDL_MOUSEBUTTONDOWN, {10, 10}));
  world.Frame(kOneStep);
  input->Inject(MouseEvent(SDL_MOUSEBUTTONUP, {10, 10}));
  world.Frame(kTwoSteps);  // the tap resumes; a step runs in the tap's own frame
  EXPECT_EQ(world.time().timeScale, 1.f);
  world.Frame(kOneStep);
  EXPECT_EQ(watcher->steps.began, 1);  // the finger held from before the pause
  EXPECT_EQ(watcher->steps.keyDown, 0);
  EXPECT_EQ(watcher->frames.began, 2);
  EXPECT_EQ(watcher->frames.keyDown, 3);
  ASSERT_NE(input->touch(1), nullptr);
  EXPECT_FALSE(input->touch(1)->ended);
}

}  // namespace
}  // namespace rd
