#pragma once
// The input pump: once a frame, before game code, it drains SDL's events (and the ones scripts
// and tests inject, which take the very same path) into what game code reads — fingers, the
// mouse as finger 0, keys by SDL key name, the back key and gamepads.
//
// There are two readers. Frame updates see what happened since the previous frame; physics steps
// see what happened since the previous step, so a press is seen by exactly one step even when a
// frame runs no step (it waits for the next one) or two (only the first sees it). Which reader is
// asking follows from the world's clock (inside a step or not). What arrives while the game clock
// is stopped (time scale 0) is for the frame only: no step sees it.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_view.h"

namespace rd {

class World;

class Input : public System {
 public:
  // pollSdl: read SDL's event queue and open game controllers (off in headless runs and tests,
  // where only injected events arrive).
  Input(World& world, Vec2 windowSize, bool pollSdl);
  ~Input() override;
  static Input* Of(World& world);

  int order() const override { return -50; }  // after scripts, before everything else
  void BeginFrame() override;
  void BeforeFixedStep() override;
  void AfterFixedStep() override;

  // --- what game code reads (the frame's or the step's view, see above)
  const std::vector<Touch>& touches() const { return view().touches.touches(); }
  const Touch* touch(int id) const { return view().touches.Find(id); }
  bool GetKey(std::string_view sdlKeyName) const { return view().keys.Held(sdlKeyName); }
  bool GetKeyDown(std::string_view sdlKeyName) const { return view().keys.Pressed(sdlKeyName); }
  bool GetKeyUp(std::string_view sdlKeyName) const { return view().keys.Released(sdlKeyName); }
  // Escape on a desktop, the back button on a phone.
  bool BackPressed() const;

  int gamepadCount() const { return static_cast<int>(pads_.size()); }
  const Gamepad* gamepad(int slot) const;  // null past the end; check `connected`
  // Buttons by SDL's controller names: "a", "b", "x", "y", "start", "back", "dpup", ...
  bool GetButton(int slot, std::string_view button) const;
  bool GetButtonDown(int slot, std::string_view button) const;
  bool GetButtonUp(int slot, std::string_view button) const;

  // --- window geometry and the interface canvas' units
  Vec2 windowSize() const { return windowSize_; }
  void SetWindowSize(Vec2 size) { windowSize_ = size; }
  // Window pixels per interface reference pixel (the interface sets it as it lays out).
  void SetCanvasScale(float pixelsPerUnit) { canvasScale_ = pixelsPerUnit > 0 ? pixelsPerUnit : 1; }
  Vec2 ToCanvas(Vec2 pixel) const { return pixel / canvasScale_; }
  Vec2 ToPixels(Vec2 canvas) const { return canvas * canvasScale_; }

  // --- feeding events
  // Handled at the start of a later frame (framesLater = 0: the next one), exactly as if SDL had
  // reported it then.
  void Inject(const SDL_Event& event, int framesLater = 0);
  void HandleEvent(const SDL_Event& event);

  // Hooks into the window, set by whoever owns it.
  std::function<void(const SDL_Event&)> onWindowEvent;
  std::function<void()> onToggleFullscreen;

 private:
  const InputView& view() const;
  void ForEachView(const std::function<void(InputView&)>& fn);
  void HandleMouse(const SDL_Event& e);
  void HandleFinger(const SDL_Event& e);
  void HandleKey(const SDL_Event& e);
  void HandleWindow(const SDL_Event& e);
  void HandleGamepad(const SDL_Event& e);
  void OpenGamepad(int deviceIndex);
  void CloseGamepad(int32_t instanceId);
  size_t PadSlot(int32_t instanceId);
  int FingerId(int64_t touchId, int64_t fingerId, bool create);
  void SetPaused(bool paused);
  void ReleaseEverything();

  struct Pending {
    int64_t frame;
    SDL_Event event;
  };

  World& world_;
  bool pollSdl_;
  Vec2 windowSize_;
  float canvasScale_ = 1;
  InputView frame_, step_;
  std::vector<Gamepad> pads_;
  std::map<int32_t, SDL_GameController*> controllers_;
  std::map<std::pair<int64_t, int64_t>, int> fingers_;  // (device, SDL finger) → our id
  std::vector<Pending> pending_;
  bool paused_ = false;
  bool pumpedWhilePaused_ = false;  // this frame's events came in with the game clock stopped
};

}  // namespace rd
