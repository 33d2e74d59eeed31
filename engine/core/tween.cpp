#include "engine/core/tween.h"

#include <cstdint>  // tweeny needs the fixed-width integers before its headers

#include <algorithm>
#include <cmath>
#include <tweeny/tweeny.h>

#include "engine/core/game_object.h"

namespace rd {

struct Tweens::Entry {
  TweenId id;
  const Object* target;
  Handle<Object> alive;
  tweeny::tween<float> curve;
  std::function<void()> begin;
  std::function<void(float)> apply;
  TweenOptions options;
  float delayLeft;
  double msCarry = 0;  // tweeny counts whole milliseconds; the fractions are carried over
  int64_t elapsedMs = 0;
  bool begun = false;
  bool done = false;
};

namespace {

template <class E>
tweeny::tween<float> MakeCurve(int32_t ms, E easing) {
  auto t = tweeny::from(0.f).to(1.f).during(std::max<int32_t>(ms, 1)).via(easing);
  t.seek(0);  // peek() before a first seek() is undefined
  return t;
}

tweeny::tween<float> CurveFor(Ease ease, int32_t ms) {
  using E = tweeny::easing;
  switch (ease) {
    case Ease::kLinear: return MakeCurve(ms, E::linear);
    case Ease::kInQuad: return MakeCurve(ms, E::quadraticIn);
    case Ease::kOutQuad: return MakeCurve(ms, E::quadraticOut);
    case Ease::kInOutQuad: return MakeCurve(ms, E::quadraticInOut);
    case Ease::kInOutElastic: return MakeCurve(ms, E::elasticInOut);
    case Ease::kOutElastic: return MakeCurve(ms, E::elasticOut);
    case Ease::kOutBack: return MakeCurve(ms, E::backOut);
    case Ease::kInOutSine: return MakeCurve(ms, E::sinusoidalInOut);
  }
  return MakeCurve(ms, E::quadraticOut);
}

}  // namespace

Tweens::Tweens(const Time& time) : time_(time) {}
Tweens::~Tweens() = default;

TweenId Tweens::Progress(Object* target, float duration, std::function<void()> begin,
                         std::function<void(float)> apply, TweenOptions options) {
  auto ms = static_cast<int32_t>(std::lround(std::max(0.f, duration) * 1000.f));
  auto e = std::make_unique<Entry>(Entry{nextId_++, target, Handle<Object>(target), CurveFor(options.ease, ms),
                                         std::move(begin), std::move(apply), std::move(options), 0});
  e->delayLeft = e->options.delay;
  if (ms == 0) e->curve.seek(1.f);
  TweenId id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

TweenId Tweens::Float(Object* target, float from, float to, float duration, std::function<void(float)> set,
                      TweenOptions options) {
  return Progress(target, duration, nullptr,
                  [from, to, set = std::move(set)](float p) { set(Lerp(from, to, p)); }, std::move(options));
}

namespace {
// A Vec2 tween whose start is read when it begins: after its delay, not when it was asked for.
template <class Get, class Set>
std::pair<std::function<void()>, std::function<void(float)>> VecTween(Vec2 target, Get get, Set set) {
  auto start = std::make_shared<Vec2>();
  return {[start, get] { *start = get(); }, [start, target, set](float p) { set(Lerp(*start, target, p)); }};
}
}  // namespace

TweenId Tweens::Move(GameObject* o, Vec2 to, float duration, TweenOptions options) {
  auto [begin, apply] = VecTween(to, [o] { return o->transform.position(); },
                                 [o](Vec2 v) { o->transform.SetPosition(v); });
  return Progress(o, duration, begin, apply, std::move(options));
}

TweenId Tweens::MoveLocal(GameObject* o, Vec2 to, float duration, TweenOptions options) {
  auto [begin, apply] = VecTween(to, [o] { return o->transform.localPosition(); },
                                 [o](Vec2 v) { o->transform.SetLocalPosition(v); });
  return Progress(o, duration, begin, apply, std::move(options));
}

TweenId Tweens::Scale(GameObject* o, Vec2 to, float duration, TweenOptions options) {
  auto [begin, apply] = VecTween(to, [o] { return o->transform.localScale(); },
                                 [o](Vec2 v) { o->transform.SetLocalScale(v); });
  return Progress(o, duration, begin, apply, std::move(options));
}

TweenId Tweens::Rotate(GameObject* o, float to, float duration, TweenOptions options) {
  auto start = std::make_shared<float>();
  return Progress(
      o, duration, [o, start] { *start = o->transform.localRotation(); },
      [o, start, to](float p) { o->transform.SetLocalRotation(Lerp(*start, to, p)); }, std::move(options));
}

void Tweens::Finish(Entry& e, bool runCompletion) {
  if (e.done) return;
  e.done = true;
  if (runCompletion && (!e.target || e.alive.live())) {
    if (!e.begun && e.begin) e.begin();
    e.apply(1.f);
    if (e.options.onComplete) e.options.onComplete();
  }
}

void Tweens::Kill(TweenId id, bool complete) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->id == id) Finish(*entries_[i], complete);
}

void Tweens::KillAll(const Object* target, bool complete) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->target == target) Finish(*entries_[i], complete);
}

bool Tweens::IsTweening(const Object* target) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [target](const auto& e) { return e->target == target && !e->done; });
}

void Tweens::Step() {
  // Callbacks may start tweens (growing the vector) or kill them, so walk by index over the
  // entries present at the start.
  for (size_t i = 0, n = entries_.size(); i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.done) continue;
    if (e.target && !e.alive.live()) {  // a tween without a target belongs to the world
      e.done = true;
      continue;
    }
    double dt = e.options.unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
    if (e.delayLeft > 0) {
      e.delayLeft -= static_cast<float>(dt);
      if (e.delayLeft > 0) continue;
      dt = -e.delayLeft;
    }
    if (!e.begun) {
      e.begun = true;
      if (e.begin) e.begin();
    }
    e.msCarry += dt * 1000.0;
    // Float frame times fall a hair short (0.02f is 19.9999996 ms): round those up, or a
    // one-second tween would need a 51st frame.
    auto ms = static_cast<int32_t>(e.msCarry + 0.01);
    e.msCarry -= ms;
    // Seeking to whole elapsed milliseconds, unlike tweeny's step(), which adds up float
    // fractions and never quite reaches the end.
    e.elapsedMs = std::min<int64_t>(e.elapsedMs + ms, e.curve.duration());
    float p = e.curve.progress() >= 1.f ? e.curve.peek() : e.curve.seek(static_cast<int32_t>(e.elapsedMs));
    if (e.curve.progress() >= 1.f) {
      e.done = true;
      e.apply(1.f);
      if (e.options.onComplete) e.options.onComplete();
    } else {
      e.apply(p);
    }
  }
  std::erase_if(entries_, [](const auto& e) { return e->done; });
}

}  // namespace rd
