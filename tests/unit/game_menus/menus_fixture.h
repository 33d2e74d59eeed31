#pragma once
// A world with the input pump and the interface system on a 960x540 window, in-memory services,
// and helpers to tap at window pixels, press keys and run the clock in even frames.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/manager.h"

namespace game::testing {

class MenusTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;  // divides every popup timing evenly

  rd::World world;
  rd::Input* input = world.AddSystem<rd::Input>(world, rd::Vec2{960, 540}, false);
  rd::UiSystem* ui = world.AddSystem<rd::UiSystem>(world);
  rd::GameObject* canvas = MakeCanvas();

  MenusTest() {
    world.MakeCurrent();
    Manager::hooks = {};
    Manager::database.reset();
  }
  ~MenusTest() override {
    Manager::hooks = {};
    Manager::database.reset();
  }

  rd::GameObject* MakeCanvas() {
    rd::GameObject* o = world.CreateObject("Canvas");
    o->AddComponent<rd::Canvas>();
    return o;
  }
  rd::GameObject* Box(rd::GameObject* parent, const std::string& name, rd::Vec2 size) {
    rd::GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<rd::RectTransform>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    o->AddComponent<rd::Image>();
    return o;
  }
  // A button at the canvas centre (window pixel 480, 270) counting its clicks.
  rd::Button* CountingButton(rd::GameObject* parent, int* clicks) {
    auto* b = Box(parent, "Button", {200, 100})->AddComponent<rd::Button>();
    b->clickSound.clear();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  void Frame() { world.Frame(kFrame); }
  // Frames until `seconds` more of game time have passed.
  void Run(float seconds) {
    for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n) Frame();
  }
  void Tap(rd::Vec2 pixel) {
    input->Inject(rd::MouseEvent(SDL_MOUSEBUTTONDOWN, pixel));
    Frame();
    input->Inject(rd::MouseEvent(SDL_MOUSEBUTTONUP, pixel));
    Frame();
  }
  void PressKey(const char* name) {
    input->Inject(rd::KeyEvent(SDL_KEYDOWN, rd::KeyFromName(name)));
    Frame();
    input->Inject(rd::KeyEvent(SDL_KEYUP, rd::KeyFromName(name)));
    Frame();
  }
};

}  // namespace game::testing
