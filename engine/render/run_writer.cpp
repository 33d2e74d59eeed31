/*
 * Sends the pixel runs of a fill to the recording if there is one, else to the surface, else to
 * SDL as rectangles grouped by color. BeginFill, Put and EndFill each test this anew, so the
 * target must not change within a fill.
 */
#include "engine/render/run_writer.h"

#include <algorithm>

namespace rd {

void RunWriter::SetSurface(SDL_Surface* surface) { surface_ = WritableByRuns(surface) ? surface : nullptr; }

void RunWriter::BeginFill() {
  if (recording_) return;
  // Whatever SDL still holds queued lies underneath.
  if (surface_) SDL_RenderFlush(renderer_);
  else groups_.Begin();
}

void RunWriter::Put(const PixelRun& run) {
  if (recording_) recording_->runs.push_back(run);
  else if (surface_) WriteRun(surface_, run);
  else groups_.Add(run.color, run.blend, {run.x0, run.y, run.x1 - run.x0, 1});
}

void RunWriter::EndFill() {
  if (recording_) {
    recording_->EndFill();
    return;
  }
  if (surface_) return;
  for (ColorGroup& g : groups_.groups()) {
    SDL_SetRenderDrawBlendMode(renderer_, g.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, g.color.r, g.color.g, g.color.b, g.color.a);
    SDL_RenderFillRects(renderer_, g.rects.data(), int(g.rects.size()));
  }
  // The last group may have turned blending off, so it is set back for later drawing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RunWriter::ReplayFill(const RunRecording& recording, size_t begin, size_t end, int dx, int dy,
                           const SDL_Rect& clip) {
  BeginFill();
  for (size_t i = begin; i < end; ++i) {
    PixelRun r = recording.runs[i];
    r.y += dy;
    if (r.y < clip.y || r.y >= clip.y + clip.h) continue;
    // x1 is exclusive: a run 10 to 20 moved by 5 into a clip from 18 to 22 becomes 18 to 22.
    r.x0 = std::max(r.x0 + dx, clip.x);
    r.x1 = std::min(r.x1 + dx, clip.x + clip.w);
    if (r.x1 > r.x0) Put(r);
  }
  EndFill();
}

}  // namespace rd
