// The previews that turn about their vertical axis, seen side-on as a width through cos(angle):
// the drag-to-turn preview follows a mouse or finger drag that began on it, only while that
// pointer is down and the preview stands upright; the showcase spin turns 100° a second.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/weapons/effects/drag_turn.h"
#include "game/weapons/effects/spin.h"

namespace game {
namespace {

constexpr float kFrame = 0.02f;

float WidthAt(float degrees) { return std::cos(degrees * 3.14159265f / 180); }

// A 1280×720 window over a camera of half-height 5 (72 pixels a unit, the world's origin at the
// window's centre) and a 2×2 preview at (3, 0), which is window pixel (856, 360).
class TurningPreview : public ::testing::Test {
 protected:
  TurningPreview() {
    rd::PhysicsWorld::Install(world);
    input = world.AddSystem<rd::Input>(world, rd::Vec2{1280, 720}, false);
    world.CreateObject("Main Camera")->AddComponent<rd::Camera>()->size = 5;
    preview = world.CreateObject("Preview");
    preview->transform.SetPosition({3, 0});
    preview->AddComponent<rd::BoxCollider>()->SetSize({2, 2});
    turn = preview->AddComponent<DragTurn>();
    world.Frame(kFrame);
  }
  // One pointer event (SDL_*DOWN, MOTION or UP) at a window pixel, seen by the next frame.
  void Pointer(bool finger, Uint32 mouseType, Uint32 fingerType, rd::Vec2 pixel) {
    if (finger)
      input->Inject(rd::FingerEvent(fingerType, 1, {pixel.x / 1280, pixel.y / 720}));
    else
      input->Inject(rd::MouseEvent(mouseType, pixel));
    world.Frame(kFrame);
  }
  // Down at `from`, moved by `by` pixels in `moves` equal steps, then up; one more move after.
  void Drag(bool finger, rd::Vec2 from, rd::Vec2 by, int moves = 2) {
    Pointer(finger, SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, from);
    for (int i = 1; i <= moves; ++i)
      Pointer(finger, SDL_MOUSEMOTION, SDL_FINGERMOTION, from + by * (static_cast<float>(i) / moves));
    Pointer(finger, SDL_MOUSEBUTTONUP, SDL_FINGERUP, from + by);
    Pointer(finger, SDL_MOUSEMOTION, SDL_FINGERMOTION, from + by * 2);  // let go: no longer turns it
  }
  float width() const { return preview->transform.localScale().x; }

  rd::World world;
  rd::Input* input = nullptr;
  rd::GameObject* preview = nullptr;
  DragTurn* turn = nullptr;
};

TEST_F(TurningPreview, ADragThatBeganOnThePreviewTurnsItByHalfADegreeAPixel) {
  struct Case {
    const char* what;
    bool finger;
    rd::Vec2 from, by;
    float tilt;     // the preview's own rotation, degrees
    float degrees;  // the turn expected
  };
  const Case cases[] = {
      {"mouse to the right", false, {856, 360}, {60, 0}, 0, -30},
      {"finger to the left", true, {840, 350}, {-100, 0}, 0, 50},
      {"an up-and-down drag has no part along the camera's right", false, {856, 360}, {0, 80}, 0, 0},
      {"a press beside the preview grabs nothing", false, {700, 360}, {60, 0}, 0, 0},
      {"upside down it stays as it is", true, {856, 360}, {60, 0}, 180, 0},
      {"tipped but still upright it turns", false, {856, 360}, {-40, 0}, 60, 20},
  };
  for (const Case& c : cases) {
    turn->angle = 0;
    preview->transform.SetRotation(c.tilt);
    preview->transform.SetLocalScale({1, 1});
    world.Frame(kFrame);
    Drag(c.finger, c.from, c.by);
    EXPECT_NEAR(turn->angle, c.degrees, 1e-3f) << c.what;
    if (c.degrees != 0) {
      EXPECT_NEAR(width(), WidthAt(c.degrees), 1e-4f) << c.what;
    }
    EXPECT_FALSE(turn->isPress) << c.what << ": lifting the pointer lets go";
  }
}

TEST_F(TurningPreview, AFingerKeepsItsGrabWhileTheMouseMovesElsewhere) {
  Pointer(true, 0, SDL_FINGERDOWN, {856, 360});
  Pointer(false, SDL_MOUSEBUTTONDOWN, 0, {200, 600});
  Pointer(false, SDL_MOUSEMOTION, 0, {400, 600});
  EXPECT_TRUE(turn->isPress);
  EXPECT_FLOAT_EQ(turn->angle, 0) << "the mouse did not grab it";
  Pointer(true, 0, SDL_FINGERMOTION, {876, 360});
  EXPECT_NEAR(turn->angle, -10, 1e-3f);
}

TEST_F(TurningPreview, TheShowcaseSpinTurns100DegreesASecondOfGameTime) {
  rd::GameObject* shown = world.CreateObject("Showcase");
  shown->transform.SetLocalScale({2, 1});
  auto* spin = shown->AddComponent<Spin>();
  struct Row { int frames; float degrees; };
  int done = 0;
  for (Row row : {Row{1, 2}, Row{45, 90}, Row{90, 180}, Row{180, 0}}) {
    for (; done < row.frames; ++done) world.Frame(kFrame);
    EXPECT_NEAR(std::fmod(spin->angle + 360, 360.f), row.degrees, 1e-2f) << row.frames;
    EXPECT_NEAR(shown->transform.localScale().x, 2 * WidthAt(row.degrees), 1e-3f) << row.frames << ": side-on width";
    EXPECT_FLOAT_EQ(shown->transform.localScale().y, 1) << row.frames;
  }
}

}  // namespace
}  // namespace game
