#pragma once
// A sprite's drawing kept while its look on screen stays the same: the same sprite data, size,
// rotation, mirroring, tint and fade. Moving it only replays the kept pixel runs and triangles at
// the nearest whole pixel, instead of working every shape out again; any change of look draws
// it afresh and keeps the new drawing once it holds for a second frame.
//
//   SpriteCache cache;  // one per drawn sprite, kept between frames
//   cache.Draw(painter, sprite, tint);
#include <cstdint>

#include "engine/render/painter.h"
#include "engine/render/run_recording.h"
#include "engine/render/sprite.h"

namespace rd {

class SpriteCache {
 public:
  // As DrawSprite (sprite_drawing.h), through the painter's current transform.
  void Draw(Painter& painter, const Sprite& sprite, Color tint);
  // The drawing as the painter would make it now, and the whole-pixel move to replay it with;
  // recorded anew when the look changed or the kept one does not reach over the clip. Null when
  // the sprite holds something a recording cannot (text, pictures).
  const RunRecording* Recording(Painter& painter, const Sprite& sprite, Color tint, int* dx, int* dy);

 private:
  struct Look {
    const Sprite* sprite = nullptr;
    uint64_t atlasChanges = 0;
    float a = 0, b = 0, c = 0, d = 0;  // the transform without its move
    Color tint, painterTint;
    bool antialias = true;
    bool operator==(const Look&) const = default;
  };
  enum class State { kFresh, kRecorded, kNotRecordable };

  static Look LookOf(const Painter& painter, const Sprite& sprite, Color tint);
  bool Covers(const SDL_Rect& clip, int dx, int dy) const;
  void Record(Painter& painter, const Sprite& sprite, Color tint);

  Look look_;
  State state_ = State::kFresh;
  RunRecording recording_;
  Vec2 recordedAt_;
};

}  // namespace rd
