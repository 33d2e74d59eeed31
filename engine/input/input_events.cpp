// How each kind of SDL event changes what the readers see.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace rd {

void Input::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return HandleMouse(e);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(e);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(e);
    case SDL_WINDOWEVENT:
      return HandleWindow(e);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      return HandleGamepad(e);
    case SDL_APP_WILLENTERBACKGROUND:
      return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetPaused(false);
    case SDL_QUIT:
      // The frame driver tells the behaviours once the loop has ended.
      world_.RequestQuit(0);
      return;
    default:
      return;
  }
}

void Input::HandleMouse(const SDL_Event& e) {
  // SDL also reports touches as mouse events; the fingers already came as finger events.
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
    Vec2 p{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
    return ForEachView([&](InputView& v) { v.touches.Move(0, p); });
  }
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  Vec2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  ForEachView([&](InputView& v) { down ? v.touches.Down(0, p) : v.touches.Up(0, p); });
}

int Input::FingerId(int64_t touchId, int64_t fingerId, bool create) {
  auto key = std::make_pair(touchId, fingerId);
  if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The smallest free number from 1, so a lone finger is always finger 1.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& kv) { return kv.second == id; })) ++id;
  fingers_[key] = id;
  return id;
}

void Input::HandleFinger(const SDL_Event& e) {
  // ...and mouse events as touches, when the mouse is emulating a finger.
  if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
  if (id < 0) return;
  Vec2 p{e.tfinger.x * windowSize_.x, e.tfinger.y * windowSize_.y};
  ForEachView([&](InputView& v) {
    if (e.type == SDL_FINGERDOWN) v.touches.Down(id, p);
    else if (e.type == SDL_FINGERUP) v.touches.Up(id, p);
    else v.touches.Move(id, p);
  });
  if (e.type == SDL_FINGERUP) fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
}

void Input::HandleKey(const SDL_Event& e) {
  if (e.key.repeat) return;
  const char* name = SDL_GetKeyName(e.key.keysym.sym);
  if (!name || !*name) return;
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && onToggleFullscreen) onToggleFullscreen();
  bool down = e.type == SDL_KEYDOWN;
  ForEachView([&](InputView& v) { down ? v.keys.Press(name) : v.keys.Release(name); });
}

void Input::HandleWindow(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      windowSize_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(false);
      break;
    default:
      break;
  }
  if (onWindowEvent) onWindowEvent(e);
}

void Input::SetPaused(bool paused) {
  // A finger or key held while the window went away would otherwise stay down for ever.
  if (paused) ReleaseEverything();
  if (paused == paused_) return;
  paused_ = paused;
  world_.SendApplicationPause(paused);
}

void Input::ReleaseEverything() {
  fingers_.clear();
  ForEachView([](InputView& v) {
    v.touches.CancelAll();
    v.keys.ReleaseAll();
    for (auto& b : v.padButtons) b.ReleaseAll();
  });
}

}  // namespace rd
