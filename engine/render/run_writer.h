#pragma once
// Where the pixel runs of filled shapes go: straight into the renderer's surface when it draws
// into memory, else to SDL as rectangles gathered by colour; or, while recording, into a list
// kept for later (see sprite_cache.h), unclipped so the list can be replayed elsewhere.
#include <vector>

#include <SDL.h>

#include "engine/render/color_groups.h"
#include "engine/render/pixel_run.h"
#include "engine/render/run_recording.h"

namespace rd {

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

  // Writes the recorded runs [begin, end) as one fill, moved by (dx, dy), cut to clip.
  void ReplayFill(const RunRecording& recording, size_t begin, size_t end, int dx, int dy,
                  const SDL_Rect& clip);

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;
  RunRecording* recording_ = nullptr;
  ColorGroups groups_;
};

}  // namespace rd
