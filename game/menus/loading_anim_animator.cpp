/*
 * Plays the clips of an overlay as tweens on the alpha of its graphics and on the places and scale
 * of its fighters. CaptureLook has to run after the overlay is built and before the first Play,
 * because fades multiply the stored alphas and slides are measured from the stored places. Each
 * Play ends the running clip, puts the fighters back and picks the new clip by how the state name
 * begins.
 */
#include "game/menus/loading_anim_animator.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

rd::RectTransform* RectOf(rd::Component* c) { return c ? c->gameObject().GetComponent<rd::RectTransform>() : nullptr; }

rd::TweenOptions Unscaled(rd::Ease ease = rd::Ease::kOutQuad, float delay = 0) {
  rd::TweenOptions o;
  o.ease = ease;
  o.delay = delay;
  o.unscaled = true;
  return o;
}

rd::Vec2 RestOf(rd::Component* c) {
  rd::RectTransform* rt = RectOf(c);
  return rt ? rt->anchoredPosition : rd::Vec2{};
}

}  // namespace

// Walks the whole tree below this object with its own stack. Called during a fade it would store
// the faded alphas as the designed ones.
void LoadingAnimator::CaptureLook() {
  looks_.clear();
  std::vector<rd::GameObject*> open{&gameObject()};
  while (!open.empty()) {
    rd::GameObject* o = open.back();
    open.pop_back();
    for (rd::Graphic* g : o->GetComponents<rd::Graphic>()) looks_.push_back({rd::Handle<rd::Graphic>(g), g->color.a});
    for (rd::GameObject* child : o->children()) open.push_back(child);
  }
  leftRest_ = RestOf(left.get());
  rightRest_ = RestOf(right.get());
}

void LoadingAnimator::SetFade(float f) {
  // Scales the stored alpha, not the current one, so repeated calls do not compound: 0.6 at f =
  // 0.5 gives 0.3 each time.
  for (Look& l : looks_)
    if (rd::Graphic* g = l.graphic.get()) g->color.a = l.alpha * f;
}

void LoadingAnimator::ResetPlaces() {
  if (auto* rt = RectOf(left.get())) rt->anchoredPosition = leftRest_;
  if (auto* rt = RectOf(right.get())) rt->anchoredPosition = rightRest_;
  if (right) right->gameObject().transform.SetLocalScale({1, 1});
}

void LoadingAnimator::Slide(LoadingFighter* fighter, float fromOffset, float toOffset, float duration, float delay) {
  rd::RectTransform* rt = RectOf(fighter);
  if (!rt) return;
  // Offsets count from the fighter's own rest place, so 0 means standing where it was designed to
  // stand.
  rd::Vec2 rest = fighter == left.get() ? leftRest_ : rightRest_;
  rd::Handle<rd::RectTransform> h(rt);
  world().tweens().Float(
      rt, fromOffset, toOffset, duration,
      [h, rest](float x) {
        if (auto* r = h.get()) r->anchoredPosition = rest + rd::Vec2{x, 0};
      },
      Unscaled(rd::Ease::kOutQuad, delay));
}

void LoadingAnimator::Play(std::string_view state, float duration) {
  state_ = std::string(state);
  rd::Tweens& tweens = world().tweens();
  // Fades are keyed to this animator, slides to the rect transform and the reveal to the game
  // object. All three must be killed, or an old clip would keep writing over the new one.
  tweens.KillAll(this);
  for (rd::Component* c : {static_cast<rd::Component*>(left.get()), static_cast<rd::Component*>(right.get())})
    if (rd::RectTransform* rt = RectOf(c)) {
      tweens.KillAll(rt);
      tweens.KillAll(&c->gameObject());
    }
  ResetPlaces();
  rd::Handle<LoadingAnimator> self(this);
  auto fade = [self](float f) {
    if (self.get()) self->SetFade(f);
  };
  if (state.starts_with("Start")) {
    if (right) right->unknown = state.find("Online") != std::string_view::npos;
    if (status) status->text = statusSearching;
    SetFade(0);
    // The fade takes 0.27 of the 0.45 seconds, so the fighters are fully visible before they
    // arrive.
    tweens.Float(this, 0, 1, kEntrance * 0.6f, fade, Unscaled());
    Slide(left.get(), -900, 0, kEntrance, 0);
    Slide(right.get(), 900, 0, kEntrance, 0);
  } else if (state.starts_with("End")) {
    SetFade(1);
    if (right) right->unknown = false;
    // The first half shows the charge, the second half fades to the fight underneath. The two
    // meet either side of the VS and stop there: running on through each other read as the
    // fighters swapping sides.
    float half = std::max(duration, 0.f) * 0.5f;
    Slide(left.get(), 0, kChargeReach, half, 0.1f);
    Slide(right.get(), 0, -kChargeReach, half, 0.1f);
    // Waits out the first half, then fades over the second. The charge starts 0.1 seconds late, so
    // its last 0.1 seconds overlap the fade.
    tweens.Float(this, 1, 0, half, fade, Unscaled(rd::Ease::kInQuad, half));
  } else {
    // Any other state name is the reveal: the right fighter drops its disguise and shrinks from
    // 1.35 to its normal size.
    SetFade(1);
    if (right) {
      right->unknown = false;
      rd::GameObject* r = &right->gameObject();
      r->transform.SetLocalScale({1.35f, 1.35f});
      tweens.Scale(r, {1, 1}, kReveal, Unscaled(rd::Ease::kOutBack));
    }
    if (status) status->text = statusFound;
  }
}

}  // namespace game
