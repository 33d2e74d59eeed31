/*
 * Runs one clip at a time and writes its sampled values to the transform and the drawables. Play
 * picks a clip by name, and Update then passes frame time to Advance, which moves time_, applies
 * the clip and wraps or ends it. current_ is an index into clips, -1 when idle, so the list must
 * keep its order while a clip plays.
 */
#include "engine/render/clip_animator.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/drawable.h"

namespace rd {

void ClipAnimator::Start() {
  if (!playOnStart.empty()) Play(playOnStart);
}

void ClipAnimator::Update() {
  const Time& t = world().time();
  Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

bool ClipAnimator::Play(std::string_view name) {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != name) continue;
    current_ = int(i);
    time_ = 0;
    // Shows the first keys at once instead of leaving the old pose until the next Update.
    Apply(clips[i], 0);
    return true;
  }
  return false;
}

bool ClipAnimator::IsPlaying(std::string_view name) const {
  return current_ >= 0 && clips[size_t(current_)].name == name;
}

void ClipAnimator::Advance(float dt) {
  if (current_ < 0) return;
  const AnimationClip& clip = clips[size_t(current_)];
  float length = clip.length();
  time_ += dt * speed;
  if (clip.loop && length > 0) {
    time_ = std::fmod(time_, length);
    // fmod keeps the sign of the time, which a negative speed can take below zero: with length 2,
    // -0.5 becomes 1.5.
    if (time_ < 0) time_ += length;
  }
  Apply(clip, time_);
  // Tested after Apply, so the object is left holding the values of the last keys.
  if (!clip.loop && time_ >= length) {
    // The name is copied and current_ cleared before the callback, so onFinished can call Play or
    // change clips without its new clip being stopped or its argument lost.
    std::string name = clip.name;
    current_ = -1;
    if (onFinished) onFinished(name);
  }
}

void ClipAnimator::Apply(const AnimationClip& clip, float t) {
  Transform& tr = transform();
  if (!clip.position.empty()) tr.SetLocalPosition(SampleTrack(clip.position, t));
  if (!clip.scale.empty()) tr.SetLocalScale(SampleTrack(clip.scale, t));
  if (clip.alpha.empty() && clip.color.empty()) return;
  for (Drawable* d : gameObject().GetComponents<Drawable>()) {
    if (!clip.alpha.empty()) d->alpha = SampleTrack(clip.alpha, t);
    if (!clip.color.empty()) d->color = SampleTrack(clip.color, t);
  }
}

namespace {

// Keys as [{"t": seconds, "v": value}, ...], in time order.
template <class T, class ReadValue>
void ReadTrack(FieldReader& f, std::string_view key, std::vector<Key<T>>* out, ReadValue readValue) {
  f.List(key, [&](FieldReader& k, size_t) {
    Key<T> item{0, {}};
    k.Require("t").Require("v").Float("t", &item.time, 0, 1e6f);
    readValue(k, &item.value);
    // SampleTrack and LastKey rely on this order. Equal times are allowed and make the value jump
    // at that moment.
    if (!out->empty() && item.time < out->back().time) k.Error("t", "keys must be in time order");
    out->push_back(item);
  });
}

void ReadClip(FieldReader& f, AnimationClip* clip) {
  f.Require("name").String("name", &clip->name).Bool("loop", &clip->loop);
  ReadTrack(f, "position", &clip->position, [](FieldReader& k, Vec2* v) { k.Vec2("v", v); });
  ReadTrack(f, "scale", &clip->scale, [](FieldReader& k, Vec2* v) { k.Vec2("v", v); });
  ReadTrack(f, "alpha", &clip->alpha, [](FieldReader& k, float* v) { k.Float("v", v, 0, 1); });
  ReadTrack(f, "color", &clip->color, [](FieldReader& k, Color* v) { k.Color("v", v); });
}

}  // namespace

void ClipAnimator::Fields(ClipAnimator& a, FieldReader& f) {
  if (f.Has("clips")) a.clips.clear();  // a prefab override replaces the whole list
  f.List("clips", [&](FieldReader& c, size_t) { ReadClip(c, &a.clips.emplace_back()); });
  f.String("playOnStart", &a.playOnStart).Float("speed", &a.speed).Bool("useUnscaledTime", &a.useUnscaledTime);
}

}  // namespace rd
