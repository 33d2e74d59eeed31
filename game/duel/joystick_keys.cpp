/*
 * Feeds held keys or a gamepad's left stick into the stick the player steers with, once per
 * physics step. Zero is passed on too, because that is how the stick learns that the keys were let
 * go. Computer-driven fighters are skipped.
 */
#include "game/duel/joystick_keys.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"

namespace game {

rd::Vec2 KeyAxes(bool up, bool down, bool left, bool right) {
  return {static_cast<float>(right) - static_cast<float>(left), static_cast<float>(up) - static_cast<float>(down)};
}

void JoystickKeys::Start() {
  PlayerDirection* p = player.get();
  // Only a set whose up key is still the default is swapped, so other bindings read from the scene
  // survive.
  if (p && p->PlayerOneOrTwo && up == "Up") {
    up = "I";
    down = "K";
    left = "J";
    right = "L";
  }
}

rd::Vec2 JoystickKeys::Read() const {
  auto* input = rd::Input::Of(world());
  PlayerDirection* p = player.get();
  if (!input || !p) return {};
  rd::Vec2 keys = KeyAxes(input->GetKey(up), input->GetKey(down), input->GetKey(left), input->GetKey(right));
  // Held keys win over the pad; opposite keys cancel to zero and let the pad through.
  if (keys != rd::Vec2{}) return keys;
  const rd::Gamepad* pad = input->gamepad(p->gamepadSlot);
  if (!pad || !pad->connected) return {};
  return {pad->leftStick.x, -pad->leftStick.y};  // the pad's y points down
}

void JoystickKeys::FixedUpdate() {
  PlayerDirection* p = player.get();
  if (!p || p->AI) return;
  if (Joystick* stick = p->steeringStick()) stick->SetDeviceInput(Read());
}

void JoystickKeys::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Empty input lets go of a stick held by keys, but leaves one held by a finger alone.
  if (PlayerDirection* p = player.get())
    if (Joystick* stick = p->steeringStick()) stick->SetDeviceInput({});
}

void JoystickKeys::Fields(JoystickKeys& k, rd::FieldReader& f) {
  f.Ref("player", &k.player).String("up", &k.up).String("down", &k.down).String("left", &k.left).String("right", &k.right);
}

}  // namespace game
