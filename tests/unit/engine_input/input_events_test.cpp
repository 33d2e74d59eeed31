/*
 * Checks how SDL events become touches, keys, gamepad state and window hooks. Tests put made-up
 * events into the input system, run a frame so that they take effect, and then query the state for
 * that frame. Press and release flags last one frame, so a test must look before it runs the next.
 * Finger positions arrive as fractions of the window, here 1000 by 500, and come out in pixels.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

class InputEvents : public ::testing::Test {
 protected:
  World world;
  // Built from world, so it must stay declared after it: members are initialized in order of
  // declaration.
  Input* input = world.AddSystem<Input>(world, Vec2{1000, 500}, false);
  // Runs a frame per event. Tests that need several events in the same frame call Inject
  // themselves.
  void Feed(const SDL_Event& e) {
    input->Inject(e);
    world.Frame(0.02f);
  }
};

struct DuplicateCase {
  const char* name;
  SDL_Event event;
  int expectedId;  // -1: no touch at all
  Vec2 expectedPosition;
};

class SyntheticDuplicates : public ::testing::TestWithParam<DuplicateCase> {};

// SDL can report one press twice, as a mouse and as a touch, and marks the copy with a special
// device id. Copies must be dropped or a tap would count double. The mouse is touch 0 and the
// first finger is 1; a finger at (0.5, 0.25) lands on (500, 125).
TEST_P(SyntheticDuplicates, OnlyRealPointersBecomeTouches) {
  World world;
  auto* input = world.AddSystem<Input>(world, Vec2{1000, 500}, false);
  input->Inject(GetParam().event);
  world.Frame(0.02f);
  if (GetParam().expectedId < 0) {
    EXPECT_TRUE(input->touches().empty());
    // Without a touch there is no first element to read below.
    return;
  }
  ASSERT_EQ(input->touches().size(), 1u);
  EXPECT_EQ(input->touches()[0].id, GetParam().expectedId);
  EXPECT_EQ(input->touches()[0].position, GetParam().expectedPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, SyntheticDuplicates,
    ::testing::Values(
        DuplicateCase{"RealMouse", MouseEvent(SDL_MOUSEBUTTONDOWN, {30, 40}), 0, {30, 40}},
        DuplicateCase{"MouseMadeFromTouch", MouseEvent(SDL_MOUSEBUTTONDOWN, {30, 40}, SDL_TOUCH_MOUSEID), -1, {}},
        DuplicateCase{"RealFinger", FingerEvent(SDL_FINGERDOWN, 77, {0.5f, 0.25f}), 1, {500, 125}},
        DuplicateCase{"TouchMadeFromMouse", FingerEvent(SDL_FINGERDOWN, 0, {0.5f, 0.5f}, SDL_MOUSE_TOUCHID), -1, {}},
        DuplicateCase{"MoveWithoutDown", FingerEvent(SDL_FINGERMOTION, 5, {0.5f, 0.5f}), -1, {}}),
    rd::test_support::CaseName());

TEST_F(InputEvents, FingersTakeTheSmallestFreeNumber) {
  input->Inject(FingerEvent(SDL_FINGERDOWN, 100, {0.1f, 0.1f}));
  input->Inject(FingerEvent(SDL_FINGERDOWN, 200, {0.2f, 0.2f}));
  world.Frame(0.02f);
  ASSERT_NE(input->touch(1), nullptr);
  ASSERT_NE(input->touch(2), nullptr);
  // The release gets a frame of its own, after which number 1 is free. Finger 300 then takes it,
  // while finger 200 keeps number 2 and its position.
  Feed(FingerEvent(SDL_FINGERUP, 100, {0.1f, 0.1f}));
  Feed(FingerEvent(SDL_FINGERDOWN, 300, {0.3f, 0.3f}));
  ASSERT_NE(input->touch(1), nullptr);
  EXPECT_EQ(input->touch(1)->position, (Vec2{300, 150}));
  EXPECT_TRUE(input->touch(1)->began);
  EXPECT_EQ(input->touch(2)->position, (Vec2{200, 100}));
}

TEST_F(InputEvents, FocusLossReleasesFingersAndKeysAndPausesOnce) {
  struct PauseLog : Behaviour {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  };
  auto* log = world.CreateObject("log")->AddComponent<PauseLog>();
  world.Frame(0.02f);
  input->Inject(FingerEvent(SDL_FINGERDOWN, 9, {0.5f, 0.5f}));
  input->Inject(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT));
  world.Frame(0.02f);
  ASSERT_TRUE(input->GetKey("Right"));
  // Both events mean the app went to the background and arrive in one frame, yet only one pause
  // call may follow.
  input->Inject(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  input->Inject(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  world.Frame(0.02f);
  ASSERT_EQ(input->touches().size(), 1u);
  // The cancelled touch stays listed for this one frame, so readers can see it end; the next frame
  // drops it.
  EXPECT_TRUE(input->touches()[0].ended);
  EXPECT_TRUE(input->touches()[0].canceled);
  EXPECT_FALSE(input->GetKey("Right"));
  EXPECT_TRUE(input->GetKeyUp("Right"));
  Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(input->touches().empty());
  EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
  // The finger that was cancelled lifts after the focus came back: nothing happens.
  Feed(FingerEvent(SDL_FINGERUP, 9, {0.5f, 0.5f}));
  EXPECT_TRUE(input->touches().empty());
}

TEST_F(InputEvents, PressAndReleaseBetweenLooksShowBoth) {
  input->Inject(KeyEvent(SDL_KEYDOWN, SDLK_a));
  input->Inject(KeyEvent(SDL_KEYUP, SDLK_a));
  world.Frame(0.02f);
  EXPECT_TRUE(input->GetKeyDown("A"));
  EXPECT_TRUE(input->GetKeyUp("a"));
  // The key is already up, so only the two edge flags show that it was pressed at all. Names match
  // in either case.
  EXPECT_FALSE(input->GetKey("A"));
  world.Frame(0.02f);
  EXPECT_FALSE(input->GetKeyDown("A"));
}

TEST_F(InputEvents, KeyRepeatIsNotANewPress) {
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
  SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
  // SDL sets this field on the events it sends while a key is held down. The first press was used
  // up by the frame before, so a press flag now could come only from the repeat.
  repeat.key.repeat = 1;
  Feed(repeat);
  EXPECT_TRUE(input->GetKey("Space"));
  EXPECT_FALSE(input->GetKeyDown("Space"));
}

TEST_F(InputEvents, BackKeys) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Feed(KeyEvent(SDL_KEYDOWN, key));
    EXPECT_TRUE(input->BackPressed()) << SDL_GetKeyName(key);
    // Released before the next round, so that the second key is tested on its own.
    Feed(KeyEvent(SDL_KEYUP, key));
    EXPECT_FALSE(input->BackPressed());
  }
}

TEST_F(InputEvents, WindowHooks) {
  int toggles = 0;
  std::vector<Uint8> forwarded;
  input->onToggleFullscreen = [&] { ++toggles; };
  input->onWindowEvent = [&](const SDL_Event& e) { forwarded.push_back(e.window.event); };
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_F11));
  Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360));
  EXPECT_EQ(toggles, 1);
  // Only the window event is forwarded; the key event went to the fullscreen hook.
  EXPECT_EQ(forwarded, (std::vector<Uint8>{SDL_WINDOWEVENT_SIZE_CHANGED}));
  EXPECT_EQ(input->windowSize(), (Vec2{640, 360}));
}

TEST_F(InputEvents, QuitAsksTheWorldToStop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Feed(quit);
  EXPECT_TRUE(world.quitRequested());
  EXPECT_EQ(world.exitCode(), 0);
}

TEST_F(InputEvents, GamepadSticksAndButtons) {
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  // SDL's id for the device, not its position in the list: the pad is queried as number 0. No
  // connect event is sent, so the first axis event has to be enough to make it appear.
  axis.caxis.which = 4;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  axis.caxis.value = -32768;
  Feed(axis);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = 2000;  // resting jitter
  Feed(axis);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 4;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Feed(button);
  ASSERT_EQ(input->gamepadCount(), 1);
  EXPECT_EQ(input->gamepad(0)->leftStick, (Vec2{-1, 0}));
  EXPECT_TRUE(input->GetButtonDown(0, "a"));
  // Asking for a pad that does not exist reads as not pressed.
  EXPECT_FALSE(input->GetButton(1, "a"));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 4;
  Feed(removed);
  // A removed pad keeps its place, marked as disconnected, and its held button is released so that
  // nobody sees it stuck down.
  EXPECT_FALSE(input->gamepad(0)->connected);
  EXPECT_FALSE(input->GetButton(0, "a"));
  EXPECT_TRUE(input->GetButtonUp(0, "a"));
}

TEST(GamepadAxis, DeadZoneAndRange) {
  struct Case {
    int16_t raw;
    float expected;
  };
  // The raw range is uneven, yet both ends must give exactly 1 in size: -32768 / 32767 would fall
  // just outside.
  for (Case c : {Case{0, 0}, Case{3000, 0}, Case{-3000, 0}, Case{32767, 1}, Case{-32768, -1}}) {
    EXPECT_FLOAT_EQ(GamepadAxisValue(c.raw), c.expected) << c.raw;
  }
  EXPECT_GT(GamepadAxisValue(6000), 0.f);
  // Plain division would give 6000 / 32767, about 0.18. Staying under 0.1 shows that the value
  // grows from zero at the edge of the dead zone instead of jumping.
  EXPECT_LT(GamepadAxisValue(6000), 0.1f);
}

}  // namespace
}  // namespace rd
