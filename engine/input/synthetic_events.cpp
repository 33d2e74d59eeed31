/*
 * Builds SDL events as plain values: each builder zeroes the whole event, sets the type and fills
 * the member that goes with it, so fields left alone, such as the timestamp and window id, read as
 * 0.
 */
#include "engine/input/synthetic_events.h"

namespace rd {

SDL_Event MouseEvent(Uint32 type, Vec2 pixel, Uint32 which) {
  SDL_Event e{};
  e.type = type;
  // SDL mouse positions are whole pixels; the cast drops the fraction, so 10.9 becomes 10.
  int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
  // The relative motion stays 0 here, so code that reads xrel and yrel sees no movement.
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, Vec2 fraction, SDL_TouchID device) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = fraction.x;
  e.tfinger.y = fraction.y;
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  // The scancode is looked up in the current keyboard layout, so it can differ between machines
  // for the same key.
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  return e;
}

SDL_Keycode KeyFromName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()); }

SDL_Event WindowEvent(Uint8 windowEvent, int data1, int data2) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = windowEvent;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

}  // namespace rd
