#pragma once
// SDL events made by hand, for scripts and tests to feed Input::Inject the same way SDL would.
#include <SDL.h>

#include <string>

#include "engine/core/math.h"

namespace rd {

// type: SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP or SDL_MOUSEMOTION (left button held); window pixels.
SDL_Event MouseEvent(Uint32 type, Vec2 pixel, Uint32 which = 0);
// type: SDL_FINGERDOWN, SDL_FINGERUP or SDL_FINGERMOTION; fraction is 0..1 of the window.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, Vec2 fraction, SDL_TouchID device = 1);
// type: SDL_KEYDOWN or SDL_KEYUP.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key);
// SDL's key for a name such as "Space", "A" or "Escape" (any case); SDLK_UNKNOWN if none.
SDL_Keycode KeyFromName(const std::string& name);
SDL_Event WindowEvent(Uint8 windowEvent, int data1 = 0, int data2 = 0);

}  // namespace rd
