/*
 * Owns the SDL objects behind the game's picture. Create builds either a real window with its
 * renderer or a surface in memory with a software renderer; after that, size, SaveScreenshot and
 * Present go through renderer_ and need not know which it is, while ToggleFullscreen does nothing
 * without a window_. HandleEvent only records close requests and focus in flags, leaving the
 * caller to act on them.
 */
#include "engine/render/window.h"

#include <filesystem>

#include <SDL_image.h>

namespace rd {

namespace {

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& o, std::string* error) {
  if (o.width <= 0 || o.height <= 0) {
    *error = "window size must be positive, got " + std::to_string(o.width) + "x" + std::to_string(o.height);
    return nullptr;
  }
  // Held by a unique_ptr from the start, so an early return runs ~Window, which releases the parts
  // already made.
  std::unique_ptr<Window> w(new Window());
  if (o.headless) {
    w->target_ = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!w->target_) return *error = SdlError("cannot make the off-screen surface"), nullptr;
    w->renderer_ = SDL_CreateSoftwareRenderer(w->target_);
    if (!w->renderer_) return *error = SdlError("cannot make the software renderer"), nullptr;
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return *error = SdlError("cannot start SDL video"), nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width, o.height, flags);
    if (!w->window_) return *error = SdlError("cannot open the window"), nullptr;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) return *error = SdlError("cannot make a renderer"), nullptr;
    // A duel is watched, not typed at: keep the screen awake.
    SDL_DisableScreenSaver();
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

Window::~Window() {
  // The renderer goes first because it draws into target_ or window_, which must outlast it.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {float(w), float(h)};
}

void Window::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_QUIT) closeRequested_ = true;
  // SDL_QUIT belongs to no window, so it is handled before this test, which passes over events of
  // other windows.
  if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_)) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    default: break;
  }
}

void Window::ToggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  // The desktop kind of fullscreen covers the screen without changing the display mode; 0 goes
  // back to a window.
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::SaveScreenshot(const std::string& path, std::string* error) const {
  Vec2 s = size();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, int(s.x), int(s.y), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return *error = SdlError("cannot make the screenshot surface"), false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (!ok) *error = SdlError("cannot read the screen");
  if (ok) {
    // A folder that cannot be made is not reported here: ec is dropped, and the save below then
    // fails with its own message.
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) *error = "cannot write " + path + ": " + IMG_GetError();
  }
  SDL_FreeSurface(shot);
  return ok;
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace rd
