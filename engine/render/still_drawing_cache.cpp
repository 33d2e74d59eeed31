#include "engine/render/still_drawing_cache.h"

namespace rd {

bool StillDrawingCache::Look::operator==(const Look& o) const {
  const Affine &t = transform, &u = o.transform;
  return key == o.key && t.a == u.a && t.b == u.b && t.c == u.c && t.d == u.d && t.tx == u.tx && t.ty == u.ty &&
         tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b && tint.a == o.tint.a &&
         antialias == o.antialias && clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w &&
         clip.h == o.clip.h;
}

uint64_t StillDrawingCache::MixKey(uint64_t key, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) key = (key ^ bytes[i]) * 1099511628211ull;
  return key;
}

StillDrawingCache::Look StillDrawingCache::LookOf(const Painter& painter, uint64_t key) {
  return {key, painter.transform(), painter.tint(), painter.antialias(), painter.ClipBounds()};
}

void StillDrawingCache::Draw(Painter& painter, uint64_t key, const std::function<void()>& draw) {
  Look look = LookOf(painter, key);
  if (!(look == look_)) {
    // A look seen for one frame only (a moving camera, a fade) is not worth keeping.
    look_ = look;
    state_ = State::kFresh;
    draw();
    return;
  }
  switch (state_) {
    case State::kFresh:
      // Recorded at the clip the drawing is replayed in, so the runs are cut exactly as a fresh
      // drawing's would be.
      painter.BeginRecording(&recording_, look.clip);
      draw();
      painter.EndRecording();
      state_ = recording_.complete ? State::kRecorded : State::kNotRecordable;
      if (state_ == State::kRecorded) painter.Replay(recording_, 0, 0);
      else draw();  // what a recording cannot hold (text, pictures) was left out of it
      return;
    case State::kRecorded:
      painter.Replay(recording_, 0, 0);
      return;
    default:
      draw();
  }
}

}  // namespace rd
