/*
 * Drives the on-screen sticks frame by frame with injected SDL events and checks what the player
 * would see and what the game would read. Each event goes into the input system, the next world
 * frame lets the touch controller hand it to a stick, and the checks then read the stick's
 * position, visibility and vector. One fixture covers sticks that appear under the finger;
 * separate tests cover a stick that stays in its corner and the binding of stick fields loaded
 * from JSON. Finger positions are fractions of the window from the top left, while stick space
 * counts pixels from the bottom.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "game/duel/joystick.h"
#include "game/duel/joystick_look.h"
#include "game/duel/joystick_touch_controller.h"
#include "game/duel/player_direction.h"
#include "game/duel/register_duel_types.h"

namespace game {
namespace {

// Two floating sticks on a 1000 x 500 window, driven by injected fingers.
class FloatingSticks : public ::testing::Test {
 protected:
  void SetUp() override {
    rd::GameObject* ui = world.CreateObject("Sticks");
    left = ui->AddComponent<LeftJoystick>();
    right = ui->AddComponent<RightJoystick>();
    // Measured from the right edge: on the 1000 pixel wide window, -40 puts this stick's
    // bgPosition at x 960.
    right->anchorOffset = {-40, 40};
    controller = ui->AddComponent<DualJoystickTouchController>();
    controller->left.stick.Reset(left);
    controller->right.stick.Reset(right);
    Step();
  }
  void Step() { world.Frame(0.02f); }
  // The frame runs right after the event, so a test can check the result at once. The fraction
  // scales by the window size and y flips: {0.2, 0.4} lands at x 200, y 300 in stick space.
  void Finger(Uint32 type, SDL_FingerID id, rd::Vec2 fraction) {
    input->Inject(rd::FingerEvent(type, id, fraction));
    Step();
  }

  rd::World world;
  // Member initialisers run in declaration order, so world must stay above this line.
  rd::Input* input = world.AddSystem<rd::Input>(world, rd::Vec2{1000, 500}, false);
  LeftJoystick* left = nullptr;
  RightJoystick* right = nullptr;
  DualJoystickTouchController* controller = nullptr;
};

TEST_F(FloatingSticks, StartHiddenAtTheirCorners) {
  EXPECT_FALSE(left->bgVisible);
  EXPECT_FALSE(right->knobVisible);
  // bgPosition is the lower right corner of the background, not its middle: with a width of 240
  // the left stick covers x 60 to 300.
  EXPECT_EQ(left->bgPosition, (rd::Vec2{300, 40}));
  EXPECT_EQ(right->bgPosition, (rd::Vec2{960, 40}));
}

TEST_F(FloatingSticks, AFingerBringsItsStickUnderItWithZeroInput) {
  Finger(SDL_FINGERDOWN, 7, {0.2f, 0.5f});
  EXPECT_TRUE(left->bgVisible);
  EXPECT_TRUE(left->IsTouching);
  EXPECT_NEAR(left->center().x, 200, 1e-3f);
  EXPECT_NEAR(left->center().y, 250, 1e-3f);
  EXPECT_EQ(left->GetInputDirection(), (rd::Vec2{0, 0}));
  EXPECT_FALSE(right->bgVisible);
}

TEST_F(FloatingSticks, TwoFingersSteerIndependentlyAndLiftingOneHidesOnlyItsStick) {
  Finger(SDL_FINGERDOWN, 7, {0.2f, 0.5f});
  Finger(SDL_FINGERDOWN, 8, {0.8f, 0.5f});
  Finger(SDL_FINGERMOTION, 7, {0.2f, 0.3f});   // up on the left stick
  Finger(SDL_FINGERMOTION, 8, {0.75f, 0.5f});  // left on the right stick
  EXPECT_NEAR(left->inputVector.x, 0, 1e-4f);
  // Window y 0.5 to 0.3 is 100 pixels upwards and reads as positive y. The vector tops out at
  // length 0.25, so the other finger's 50 pixel move reads just as long.
  EXPECT_NEAR(left->inputVector.y, 0.25f, 1e-4f);
  EXPECT_NEAR(right->inputVector.x, -0.25f, 1e-4f);
  EXPECT_NEAR(right->inputVector.y, 0, 1e-4f);

  Finger(SDL_FINGERUP, 7, {0.2f, 0.3f});
  EXPECT_FALSE(left->bgVisible);
  EXPECT_FALSE(left->IsTouching);
  EXPECT_EQ(left->inputVector, (rd::Vec2{0, 0}));
  // -1 stands for no finger holding this side.
  EXPECT_EQ(controller->leftSideFingerID(), -1);
  EXPECT_TRUE(right->bgVisible);
  EXPECT_TRUE(right->IsTouching);
  EXPECT_NEAR(right->inputVector.x, -0.25f, 1e-4f);
}

TEST_F(FloatingSticks, ADraggedStickFollowsButNeverLeavesItsHalf) {
  Finger(SDL_FINGERDOWN, 7, {0.2f, 0.5f});
  rd::Vec2 before = left->bgPosition;
  Finger(SDL_FINGERMOTION, 7, {0.3f, 0.5f});
  EXPECT_GT(left->bgPosition.x, before.x);
  // Two opposite corners try all four limits: the first pushes right and up, the second left and
  // down. Since bgPosition is the right edge and the bottom, x must stay within 240..500 and y
  // within 0..260.
  for (rd::Vec2 far : {rd::Vec2{0.99f, 0.01f}, rd::Vec2{0.01f, 0.99f}}) {
    Finger(SDL_FINGERMOTION, 7, far);
    EXPECT_GE(left->bgPosition.x, left->backgroundSize.x);
    EXPECT_LE(left->bgPosition.x, 500);
    EXPECT_GE(left->bgPosition.y, 0);
    EXPECT_LE(left->bgPosition.y, 500 - left->backgroundSize.y);
    EXPECT_NEAR(left->inputVector.Length(), 0.25f, 1e-4f);
  }
}

TEST_F(FloatingSticks, AFingerOnTheMiddleLineOpensNeitherStick) {
  // This is x 500 exactly, the border between the halves, and it belongs to neither.
  Finger(SDL_FINGERDOWN, 7, {0.5f, 0.5f});
  EXPECT_FALSE(left->bgVisible);
  EXPECT_FALSE(right->bgVisible);
  EXPECT_FALSE(left->IsTouching || right->IsTouching);
}

TEST_F(FloatingSticks, LosingFocusReleasesEveryStick) {
  Finger(SDL_FINGERDOWN, 7, {0.2f, 0.5f});
  Finger(SDL_FINGERMOTION, 7, {0.3f, 0.5f});
  ASSERT_TRUE(left->IsTouching);
  // No finger-up event follows, so the loss of focus alone has to clear both the stick and the
  // remembered finger id.
  input->Inject(rd::WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Step();
  EXPECT_FALSE(left->IsTouching);
  EXPECT_EQ(left->inputVector, (rd::Vec2{0, 0}));
  EXPECT_EQ(controller->leftSideFingerID(), -1);
}

TEST_F(FloatingSticks, KeysDriveTheStickUntilAFingerTakesIt) {
  // A device vector of length 1 is scaled to 0.25, the same full deflection a finger reaches.
  left->SetDeviceInput({1, 0});
  EXPECT_TRUE(left->IsTouching);
  EXPECT_EQ(left->inputVector, (rd::Vec2{0.25f, 0}));
  Finger(SDL_FINGERDOWN, 7, {0.2f, 0.5f});
  left->SetDeviceInput({1, 0});
  EXPECT_EQ(left->inputVector, (rd::Vec2{0, 0}));  // the finger sits at the centre
  Finger(SDL_FINGERUP, 7, {0.2f, 0.5f});
  // With the finger gone device input counts again, and a zero vector releases the stick.
  left->SetDeviceInput({0, 0});
  EXPECT_FALSE(left->IsTouching);
}

TEST(FixedStick, ShowsOnlyForAFingerOnItsBackground) {
  rd::World world;
  auto* input = world.AddSystem<rd::Input>(world, rd::Vec2{1000, 500}, false);
  rd::GameObject* ui = world.CreateObject("Sticks");
  auto* left = ui->AddComponent<LeftJoystick>();
  left->joystickStaysInFixedPosition = true;
  auto* controller = ui->AddComponent<DualJoystickTouchController>();
  controller->left.stick.Reset(left);
  world.Frame(0.02f);
  // The background spans x 60..300 and y 40..280 in stick space (from the bottom).
  input->Inject(rd::FingerEvent(SDL_FINGERDOWN, 1, {0.45f, 0.5f}));
  world.Frame(0.02f);
  // x 450 lies in the left half but beyond the background's edge at 300, so being on the right
  // side is not enough for a fixed stick.
  EXPECT_FALSE(left->bgVisible);
  EXPECT_FALSE(left->IsTouching);
  input->Inject(rd::FingerEvent(SDL_FINGERUP, 1, {0.45f, 0.5f}));
  // x 300 is the very edge of the background and still counts as a hit. The first finger is lifted
  // ahead of this one in the same frame, which leaves the side free.
  input->Inject(rd::FingerEvent(SDL_FINGERDOWN, 2, {0.3f, 0.5f}));
  world.Frame(0.02f);
  EXPECT_TRUE(left->bgVisible);
  EXPECT_TRUE(left->IsTouching);
  EXPECT_EQ(left->bgPosition, (rd::Vec2{300, 40}));
}

// The fight scene keeps both sticks on one object and names that object for every stick field:
// each field must still reach the stick of its own side, or the right finger moves the left
// stick (drawn on the wrong half) and two fingers share one stick.
TEST(SticksFromData, EachFieldBindsTheStickOfItsOwnSide) {
  rd::ComponentRegistry types;
  RegisterDuelTypes(types);
  rd::PrefabLibrary library(".", types);
  nlohmann::json sticksOnOneObject = nlohmann::json::parse(R"({"name": "Fight", "children": [
    {"name": "Sticks", "components": [
      {"type": "LeftJoystick"}, {"type": "RightJoystick"},
      {"type": "DualJoystickTouchContoller", "leftJoystick": "Sticks", "rightJoystick": "Sticks"},
      {"type": "JoystickLook", "left": "Sticks", "right": "Sticks"}]},
    {"name": "bout", "components": [{"type": "PlayerDirection", "leftJoystick": "Sticks", "rightJoystick": "Sticks"}]}]})");
  std::vector<std::string> errors;
  auto prefab = library.Add("fight.json", sticksOnOneObject, &errors);
  ASSERT_TRUE(prefab) << (errors.empty() ? "" : errors.front());
  rd::World world;
  rd::GameObject* root = rd::Instantiate(world, *prefab);
  rd::GameObject* sticks = root->Find("Sticks");
  auto* left = sticks->GetComponent<LeftJoystick>();
  auto* right = sticks->GetComponent<RightJoystick>();
  auto* touch = sticks->GetComponent<DualJoystickTouchController>();
  auto* look = sticks->GetComponent<JoystickLook>();
  auto* player = root->Find("bout")->GetComponent<PlayerDirection>();
  // All six fields hold the same object name, so only the component type can tell the two sticks
  // apart.
  EXPECT_EQ(touch->left.stick.get(), left);
  EXPECT_EQ(touch->right.stick.get(), right);
  EXPECT_EQ(look->left.get(), left);
  EXPECT_EQ(look->right.get(), right);
  EXPECT_EQ(player->leftJoystick.get(), left);
  EXPECT_EQ(player->rightJoystick.get(), right);
}

}  // namespace
}  // namespace game
