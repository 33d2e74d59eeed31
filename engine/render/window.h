#pragma once
// The game's window and its SDL renderer; or, when headless, a software renderer drawing into a
// surface in memory, so drawing and screenshots work the same without a display.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/math.h"

namespace rd {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool headless = false;
  std::string title = "ragduel";
};

class Window {
 public:
  // Null with a message in *error when SDL cannot open a window or renderer.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* sdlWindow() const { return window_; }  // null when headless
  SDL_Surface* surface() const { return target_; }   // the headless drawing surface, else null
  bool headless() const { return window_ == nullptr; }
  // The drawing size in pixels (may differ from the window size on high-density screens).
  Vec2 size() const;

  // Window events from the input pump (resizes, focus, close).
  void HandleEvent(const SDL_Event& event);
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  bool closeRequested() const { return closeRequested_; }
  bool focused() const { return focused_; }

  // Writes what has been drawn since the last Present as a PNG, creating folders as needed.
  // Call it after drawing and before Present: SDL's back buffer is undefined after presenting.
  bool SaveScreenshot(const std::string& path, std::string* error) const;
  void Present();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless drawing surface
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
  bool closeRequested_ = false;
  bool focused_ = true;
};

}  // namespace rd
