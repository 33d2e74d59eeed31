/*
 * Draws a sprite directly the first time a look appears, records it when the same look comes
 * again, and replays that recording afterwards. Draw handles the first sighting and leaves the
 * rest to Recording, which also re-records when the sprite has moved too far. look_, state_ and
 * recordedAt_ describe what recording_ holds, so they must change together.
 */
#include "engine/render/sprite_cache.h"

#include <cmath>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_drawing.h"

namespace rd {

namespace {

// Recordings reach this far past the clip, so a sprite can move a while before it needs a new one.
constexpr int kMargin = 512;

}  // namespace

// The translation is left out on purpose: a pure move must compare equal, so that it can be
// replayed.
SpriteCache::Look SpriteCache::LookOf(const Painter& painter, const Sprite& sprite, Color tint) {
  const Affine& t = painter.transform();
  return {&sprite, SpriteAtlas::changes(), t.a, t.b, t.c, t.d, tint, painter.tint(), painter.antialias()};
}

// Moves the clip back into recording coordinates. With a clip from 0 to 800 and bounds from -512
// to 1312, a move of 512 still fits and 513 does not.
bool SpriteCache::Covers(const SDL_Rect& clip, int dx, int dy) const {
  const SDL_Rect& b = recording_.bounds;
  return clip.x - dx >= b.x && clip.y - dy >= b.y && clip.x - dx + clip.w <= b.x + b.w &&
         clip.y - dy + clip.h <= b.y + b.h;
}

void SpriteCache::Record(Painter& painter, const Sprite& sprite, Color tint) {
  SDL_Rect clip = painter.ClipBounds();
  painter.BeginRecording(&recording_, {clip.x - kMargin, clip.y - kMargin, clip.w + 2 * kMargin, clip.h + 2 * kMargin});
  DrawSprite(painter, sprite, tint);
  painter.EndRecording();
  look_ = LookOf(painter, sprite, tint);
  state_ = recording_.complete ? State::kRecorded : State::kNotRecordable;
  recordedAt_ = {painter.transform().tx, painter.transform().ty};
}

const RunRecording* SpriteCache::Recording(Painter& painter, const Sprite& sprite, Color tint, int* dx, int* dy) {
  bool sameLook = LookOf(painter, sprite, tint) == look_;
  // Remembered per look, so a sprite that cannot be recorded is not tried again each frame; dx and
  // dy stay unwritten here.
  if (sameLook && state_ == State::kNotRecordable) return nullptr;
  const Affine& t = painter.transform();
  *dx = int(std::lround(t.tx - recordedAt_.x));
  *dy = int(std::lround(t.ty - recordedAt_.y));
  if (!sameLook || state_ != State::kRecorded || !Covers(painter.ClipBounds(), *dx, *dy)) {
    Record(painter, sprite, tint);
    *dx = *dy = 0;
  }
  return state_ == State::kRecorded ? &recording_ : nullptr;
}

void SpriteCache::Draw(Painter& painter, const Sprite& sprite, Color tint) {
  Look look = LookOf(painter, sprite, tint);
  if (!(look == look_)) {
    // A look seen for one frame only (a turning limb, a fade) is not worth keeping.
    look_ = look;
    state_ = State::kFresh;
    DrawSprite(painter, sprite, tint);
    return;
  }
  int dx = 0, dy = 0;
  if (const RunRecording* r = Recording(painter, sprite, tint, &dx, &dy)) painter.Replay(*r, dx, dy);
  else DrawSprite(painter, sprite, tint);
}

}  // namespace rd
