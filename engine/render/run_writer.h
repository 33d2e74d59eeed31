#pragma once
// Where the pixel runs of filled shapes go: straight into the renderer's surface when it draws
// into memory, else to SDL as rectangles gathered by colour; or, while recording, into a list
// kept for later (see sprite_cache.h), unclipped so the list can be replayed elsewhere.
#include <vector>

#include <SDL.h>

#include "engine/render/color_groups.h"
#include "engine/render/pixel_run.h"

namespace rd {

// The runs of one or more fills in the order drawn; fillEnds marks where each fill ends, since
// runs of different fills may overlap and must then land in order.
struct RunRecording {
  std::vector<PixelRun> runs;
  std::vector<size_t> fillEnds;
  SDL_Rect bounds{};     // nothing outside it was kept
  bool complete = true;  // false when something was drawn that runs cannot hold

  void Clear() {
    runs.clear();
    fillEnds.clear();
    complete = true;
  }
};

class RunWriter {
 public:
  explicit RunWriter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Runs are written into this surface directly when it is one they can go into; it must be
  // the surface the renderer draws into. Null goes back to SDL calls.
  void SetSurface(SDL_Surface* surface);
  bool direct() const { return surface_ != nullptr; }

  void StartRecording(RunRecording* into) { recording_ = into; }
  void StopRecording() { recording_ = nullptr; }
  RunRecording* recording() const { return recording_; }

  // One fill's runs, already clipped (unless recording); no two of them share a pixel.
  void BeginFill();
  void Put(const PixelRun& run);
  void EndFill();

  // Writes a recording moved by (dx, dy), cut to clip.
  void Replay(const RunRecording& recording, int dx, int dy, const SDL_Rect& clip);

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;
  RunRecording* recording_ = nullptr;
  ColorGroups groups_;
};

}  // namespace rd
