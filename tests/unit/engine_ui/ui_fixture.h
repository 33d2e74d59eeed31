#pragma once
// A world with the input pump and the interface system on a 960x540 window (half the reference
// size), and helpers to build boxes and press at window pixels.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace rd {

class UiFixture : public ::testing::Test {
 protected:
  World world;
  Input* input = world.AddSystem<Input>(world, Vec2{960, 540}, false);
  UiSystem* ui = world.AddSystem<UiSystem>(world);
  GameObject* canvas = MakeCanvas();

  GameObject* MakeCanvas(int order = 0) {
    GameObject* o = world.CreateObject("Canvas" + std::to_string(order));
    o->AddComponent<Canvas>()->sortOrder = order;
    return o;
  }
  // A box with an image that catches fingers.
  GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
                  Vec2 size, float scale = 1) {
    GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->SetFixed(anchor, pivot, position, size);
    o->transform.SetLocalScale({scale, scale});
    o->AddComponent<Image>();
    return o;
  }
  void Frame() { world.Frame(0.02f); }
  void Down(Vec2 pixel) { Send(MouseEvent(SDL_MOUSEBUTTONDOWN, pixel)); }
  void Move(Vec2 pixel) { Send(MouseEvent(SDL_MOUSEMOTION, pixel)); }
  void Up(Vec2 pixel) { Send(MouseEvent(SDL_MOUSEBUTTONUP, pixel)); }
  void Tap(Vec2 pixel) {
    Down(pixel);
    Up(pixel);
  }
  void Send(const SDL_Event& e) {
    input->Inject(e);
    Frame();
  }
};

}  // namespace rd
