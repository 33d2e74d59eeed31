#pragma once
// A drawing kept while it would come out the same, pixel for pixel: the same transform (so the
// camera and the thing drawn both hold still), tint, antialiasing and clip, and the same key from
// its owner for what it draws. It is then replayed as the pixel runs it wrote instead of being
// worked out anew; any change draws afresh, and the new drawing is kept once it holds for a
// second frame. Suits still scenery drawn from many shapes, such as terrain with its pattern.
//
//   StillDrawingCache cache;  // one per drawn thing, kept between frames
//   cache.Draw(painter, LookKey(), [&] { DrawEverything(painter); });
#include <cstdint>
#include <functional>

#include "engine/render/painter.h"
#include "engine/render/run_recording.h"

namespace rd {

class StillDrawingCache {
 public:
  static constexpr uint64_t kFirstKey = 14695981039346656037ull;
  // A key from the bytes of what a drawing reads, chained from an earlier key (FNV-1a).
  static uint64_t MixKey(uint64_t key, const void* data, size_t size);

  void Draw(Painter& painter, uint64_t key, const std::function<void()>& draw);

 private:
  struct Look {
    uint64_t key = 0;
    Affine transform;
    Color tint;
    bool antialias = true;
    SDL_Rect clip{};
    bool operator==(const Look& o) const;
  };
  enum class State { kFresh, kRecorded, kNotRecordable };

  static Look LookOf(const Painter& painter, uint64_t key);

  Look look_;
  State state_ = State::kFresh;
  RunRecording recording_;
};

}  // namespace rd
