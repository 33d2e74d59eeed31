/*
 * Registers an overlay with the renderer that draws both sticks from their current state each time
 * it is called. The callback captures this object, so OnDestroy has to remove it.
 */
#include "game/duel/joystick_look.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "game/duel/joystick.h"

namespace game {

namespace {

void DrawStick(rd::Painter& painter, const Joystick& stick, rd::Vec2 screen) {
  if (!stick.bgVisible) return;
  rd::Vec2 centre = stick.center();
  // Sticks count y upward from the bottom while the painter counts it downward, so each point is
  // flipped just before drawing.
  auto toWindow = [&](rd::Vec2 p) { return rd::Vec2{p.x, screen.y - p.y}; };
  // Only the width sets the circle: 240 pixels give a radius of 120 and a knob of about 46.
  float radius = stick.backgroundSize.x / 2;
  painter.FillCircle(toWindow(centre), radius, rd::Fill::Solid({1, 1, 1, 0.18f}), {3, {1, 1, 1, 0.5f}});
  if (stick.knobVisible)
    painter.FillCircle(toWindow(centre + stick.knobPosition), radius * 0.38f, rd::Fill::Solid({1, 1, 1, 0.55f}),
                       {2, {0.1f, 0.12f, 0.15f, 0.8f}});
}

}  // namespace

void JoystickLook::Start() {
  auto* renderer = world().GetSystem<rd::Renderer>();
  if (!renderer) return;
  overlay_ = renderer->AddOverlay([this](rd::Painter& painter) {
    auto* input = rd::Input::Of(world());
    rd::Vec2 screen = input ? input->windowSize() : rd::Vec2{};
    for (Joystick* stick : {static_cast<Joystick*>(left.get()), static_cast<Joystick*>(right.get())})
      if (stick) DrawStick(painter, *stick, screen);
  });
}

void JoystickLook::OnDestroy() {
  // The id stays -1 when Start found no renderer, and then there is nothing to remove.
  if (auto* renderer = world().GetSystem<rd::Renderer>(); renderer && overlay_ >= 0) renderer->RemoveOverlay(overlay_);
}

void JoystickLook::Fields(JoystickLook& l, rd::FieldReader& f) {
  f.Ref("left", &l.left).Ref("right", &l.right);
}

}  // namespace game
