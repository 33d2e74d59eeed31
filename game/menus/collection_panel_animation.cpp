/*
 * Reads named clips from designer data and plays them as groups of tweens. Play picks the first
 * clip with the wanted name, kills the tweens left in running_ and passes each step to Run, which
 * starts one tween for a live target. The steps of a clip all start in the same call, so they
 * overlap instead of following one another.
 */
#include "game/menus/collection_panel_animation.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace game {

void CollectionPanelAnimation::Fields(CollectionPanelAnimation& a, rd::FieldReader& f) {
  f.List("clips", [&a](rd::FieldReader& clip, size_t) {
    PanelClip c;
    clip.String("name", &c.name).Require("name");
    // The clip is stored before its steps are read, because the step reader binds to the stored
    // object and not to the local c.
    a.clips.push_back(std::move(c));
    PanelClip& added = a.clips.back();
    clip.List("steps", [&added](rd::FieldReader& step, size_t) {
      added.steps.emplace_back();
      PanelStep& s = added.steps.back();
      step.Ref("target", &s.target).Require("target");
      // The optional is filled only when the key exists, so a step without a position leaves the
      // target where it is.
      if (step.Has("position")) step.Vec2("position", &s.position.emplace());
      if (step.Has("scale")) step.Float("scale", &s.scale.emplace(), 0, 100);
      step.Float("time", &s.time, 0, 60).Bool("hideAtEnd", &s.hideAtEnd);
    });
  });
}

bool CollectionPanelAnimation::Play(std::string_view name) {
  for (const PanelClip& clip : clips) {
    if (clip.name != name) continue;
    rd::Tweens& tweens = gameObject().world().tweens();
    for (rd::TweenId id : running_) tweens.Kill(id);
    running_.clear();
    lastPlayed_ = clip.name;
    for (const PanelStep& step : clip.steps) Run(step);
    return true;
  }
  return false;
}

void CollectionPanelAnimation::Run(const PanelStep& step) {
  rd::GameObject* target = step.target.live();
  if (!target) return;
  if (!step.hideAtEnd) target->SetActive(true);
  // Start values are taken now, so a clip that interrupts another continues from wherever the
  // object has got to.
  auto* rect = target->GetComponent<rd::RectTransform>();
  rd::Vec2 fromPosition = rect ? rect->anchoredPosition : rd::Vec2{};
  float fromScale = target->transform.localScale().x;
  rd::Handle<rd::GameObject> handle(target);
  PanelStep s = step;
  auto apply = [handle, s, fromPosition, fromScale](float t) {
    // The target may be destroyed while the tween runs, so the handle is resolved again on every
    // update.
    rd::GameObject* o = handle.live();
    if (!o) return;
    if (s.position)
      if (auto* r = o->GetComponent<rd::RectTransform>()) r->anchoredPosition = rd::Lerp(fromPosition, *s.position, t);
    if (s.scale) {
      // Going from scale 1 to 0.5, t = 0.5 gives 0.75. Only x is read at the start, and both axes
      // get the result.
      float k = fromScale + (*s.scale - fromScale) * t;
      o->transform.SetLocalScale({k, k});
    }
  };
  rd::TweenOptions options;
  if (step.hideAtEnd)
    options.onComplete = [handle] {
      if (rd::GameObject* o = handle.live()) o->SetActive(false);
    };
  running_.push_back(gameObject().world().tweens().Progress(target, step.time, nullptr, apply, std::move(options)));
}

}  // namespace game
