#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/clip_animator.h"
#include "engine/render/install.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace rd {

namespace {

void ReadDrawable(Drawable& d, FieldReader& f) {
  f.Color("color", &d.color).Float("alpha", &d.alpha, 0, 1).Int("orderInLayer", &d.orderInLayer);
  f.Enum("sortingLayer", &d.sortingLayer,
         {{kSortingLayerNames[0].first, kSortingLayerNames[0].second},
          {kSortingLayerNames[1].first, kSortingLayerNames[1].second},
          {kSortingLayerNames[2].first, kSortingLayerNames[2].second},
          {kSortingLayerNames[3].first, kSortingLayerNames[3].second}});
}

// Keys as [{"t": seconds, "v": value}, ...], in time order.
template <class T, class ReadValue>
void ReadTrack(FieldReader& f, std::string_view key, std::vector<Key<T>>* out, ReadValue readValue) {
  f.List(key, [&](FieldReader& k, size_t) {
    Key<T> item{0, {}};
    k.Require("t").Require("v").Float("t", &item.time, 0, 1e6f);
    readValue(k, &item.value);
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

void ReadEmitter(ParticleEmitter& e, FieldReader& f) {
  ReadDrawable(e, f);
  f.Int("burst", &e.burst, 0, 10000).Float("rate", &e.rate, 0, 1e5f).Float("duration", &e.duration, 0, 1e6f);
  f.Bool("playOnAwake", &e.playOnAwake).Int("maxParticles", &e.maxParticles, 0, 100000);
  f.Float("lifetimeMin", &e.lifetimeMin, 0, 1e3f).Float("lifetimeMax", &e.lifetimeMax, 0, 1e3f);
  f.Float("speedMin", &e.speedMin).Float("speedMax", &e.speedMax);
  f.Float("direction", &e.direction).Float("spread", &e.spread, 0, 360);
  f.Float("sizeStart", &e.sizeStart, 0, 1e3f).Float("sizeEnd", &e.sizeEnd, 0, 1e3f);
  f.Color("startColor", &e.startColor).Color("endColor", &e.endColor);
  f.Vec2("gravity", &e.gravity).Float("drag", &e.drag, 0, 1e3f).Bool("worldSpace", &e.worldSpace);
  f.Enum("shape", &e.shape,
         {{"circle", ParticleShape::kCircle}, {"square", ParticleShape::kSquare}, {"spark", ParticleShape::kSpark}});
  int seed = int(e.seed);
  f.Int("seed", &seed, 1, 1 << 30);
  e.seed = uint32_t(seed);
}

}  // namespace

void RegisterRenderTypes() {
  auto& types = ComponentRegistry::Global();
  types.Register<Camera>("Camera", [](Camera& c, FieldReader& f) {
    f.Float("size", &c.size, 1e-3f, 1e6f).Float("aspect", &c.aspect, 0.1f, 10);
    f.Color("background", &c.background).Color("barColor", &c.barColor);
  });
  types.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, FieldReader& f) {
    ReadDrawable(s, f);
    f.Require("sprite").String("sprite", &s.sprite).Bool("flipX", &s.flipX).Bool("flipY", &s.flipY);
    f.Float("parallax", &s.parallax, -10, 10);
  });
  types.Register<LineRenderer>("LineRenderer", [](LineRenderer& l, FieldReader& f) {
    ReadDrawable(l, f);
    f.Vec2List("points", &l.points).Bool("useWorldSpace", &l.useWorldSpace).Float("width", &l.width, 0, 1e3f);
    f.Color("startColor", &l.startColor).Color("endColor", &l.endColor);
    f.Float("dashLength", &l.dashLength, 0, 1e3f).Float("gapLength", &l.gapLength, 0, 1e3f);
    f.Float("scrollSpeed", &l.scrollSpeed);
  });
  types.Register<TextRenderer>("TextRenderer", [](TextRenderer& t, FieldReader& f) {
    ReadDrawable(t, f);
    f.String("text", &t.text).Float("characterSize", &t.characterSize, 0, 1e3f).Bool("bold", &t.bold);
    f.Enum("align", &t.align, {{"left", HAlign::kLeft}, {"center", HAlign::kCenter}, {"right", HAlign::kRight}});
    f.Float("outlineWidth", &t.outlineWidth, 0, 10).Color("outlineColor", &t.outlineColor);
  });
  types.Register<ParticleEmitter>("ParticleEmitter", ReadEmitter);
  types.Register<ClipAnimator>("ClipAnimator", [](ClipAnimator& a, FieldReader& f) {
    if (f.Has("clips")) a.clips.clear();  // a prefab override replaces the whole list
    f.List("clips", [&](FieldReader& c, size_t) { ReadClip(c, &a.clips.emplace_back()); });
    f.String("playOnStart", &a.playOnStart).Float("speed", &a.speed).Bool("useUnscaledTime", &a.useUnscaledTime);
  });
}

}  // namespace rd
