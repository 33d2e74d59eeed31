/*
 * Shows and hides popup panels by scaling or sliding them, and blocks presses while they move. A
 * request is turned into a plan of stages, which Run plays one after another as tweens; a new
 * request for the same panel first ends the one in progress. OpenPopup and ClosePopup add a root
 * object around the panel, whose backdrop image fades and which is switched off by a timer. The
 * list of moving panels drives an invisible shield over the screen, checked again at every update.
 */
#include "game/menus/animation_popup.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect_transform.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

void AnimationPopup::Fields(AnimationPopup& a, rd::FieldReader& f) {
  auto typePopup = [&f](std::string_view key, TypePopup* out) {
    using T = TypePopup;
    f.Enum(key, out,
           {{"Scale", T::Scale},
            {"LeftToRight", T::LeftToRight},
            {"RightToLeft", T::RightToLeft},
            {"UpToDown", T::UpToDown},
            {"DownToUp", T::DownToUp},
            {"LeftToRightDefault", T::LeftToRightDefault},
            {"RightToLeftDefault", T::RightToLeftDefault},
            {"UpToDownDefault", T::UpToDownDefault},
            {"DownToUpDefault", T::DownToUpDefault}});
  };
  typePopup("typeShowPopup", &a.typeShowPopup);
  typePopup("typeHidePopup", &a.typeHidePopup);
  // Length of the short extra stage: the settling back at the end of a show, or the wind-up at the
  // start of a hide.
  f.Float("timeExtra", &a.timeExtra, 0, 10);
}

namespace {

// Above the loading overlays, below the toasts: a toast never takes presses anyway.
constexpr int kShieldOrder = rd::kOverlayOrder + 500;

enum class Prop { kPosition, kScale };

struct Stage {
  // Says how `to` is read: as a position, or as a scale for the two axes.
  Prop prop;
  rd::Vec2 to;
  float duration = 0;
};

struct Plan {
  // Hides leave this empty, so they carry on from wherever the panel is, even halfway through a
  // show.
  std::optional<Stage> start;  // set at once, before the first stage
  std::vector<Stage> stages;
};

Stage Move(rd::Vec2 to, float duration = 0) { return {Prop::kPosition, to, duration}; }
Stage Grow(float scale, float duration = 0) { return {Prop::kScale, {scale, scale}, duration}; }

// From `from`, past the resting place to `overshoot`, then back to rest.
Plan SlideIn(rd::Vec2 from, rd::Vec2 overshoot, float time, float extra) {
  // For LeftToRight the panel is put at x -2200, slides to 100 in `time`, then returns to 0 in
  // `extra`. The resting place is the origin, whatever position the panel had before.
  return {Move(from), {Move(overshoot, time), Move({}, extra)}};
}
Plan SlideInStraight(rd::Vec2 from, float time) { return {Move(from), {Move({}, time)}}; }

std::optional<Plan> ShowPlan(TypePopup type, float time, float extra) {
  switch (type) {
    case TypePopup::Scale: return Plan{Grow(0), {Grow(1.1f, time), Grow(1, extra)}};
    case TypePopup::LeftToRight: return SlideIn({-2200, 0}, {100, 0}, time, extra);
    case TypePopup::RightToLeft: return SlideIn({2200, 0}, {-100, 0}, time, extra);
    case TypePopup::UpToDown: return SlideIn({0, 1200}, {0, -100}, time, extra);
    case TypePopup::DownToUp: return SlideIn({0, -1200}, {0, 100}, time, extra);
    case TypePopup::LeftToRightDefault: return SlideInStraight({-2200, 0}, time);
    case TypePopup::RightToLeftDefault: return SlideInStraight({2200, 0}, time);
    case TypePopup::UpToDownDefault: return SlideInStraight({0, 1200}, time);
    case TypePopup::DownToUpDefault: return SlideInStraight({0, -1200}, time);
  }
  // A value outside the enum gives no plan, and the caller then leaves the panel untouched.
  return std::nullopt;
}

// `at` is where the panel is when the hide starts: the wind-up is measured from there.
std::optional<Plan> HidePlan(TypePopup type, rd::Vec2 at, float time, float extra) {
  switch (type) {
    case TypePopup::Scale: return Plan{{}, {Grow(1.1f, extra), Grow(0, time)}};
    // A panel resting at x 0 first backs off to -100, then leaves to the right at 2200, the side
    // opposite to where its show came in. The other axis is set to 0.
    case TypePopup::LeftToRight: return Plan{{}, {Move({at.x - 100, 0}, extra), Move({2200, 0}, time)}};
    case TypePopup::RightToLeft: return Plan{{}, {Move({at.x + 100, 0}, extra), Move({-2200, 0}, time)}};
    case TypePopup::UpToDown: return Plan{{}, {Move({0, at.y + 100}, extra), Move({0, -1200}, time)}};
    case TypePopup::DownToUp: return Plan{{}, {Move({0, at.y - 100}, extra), Move({0, 1200}, time)}};
    case TypePopup::LeftToRightDefault: return Plan{{}, {Move({2200, 0}, time)}};
    case TypePopup::RightToLeftDefault: return Plan{{}, {Move({-2200, 0}, time)}};
    case TypePopup::UpToDownDefault: return Plan{{}, {Move({0, -1200}, time)}};
    case TypePopup::DownToUpDefault: return Plan{{}, {Move({0, 1200}, time)}};
  }
  return std::nullopt;
}

void Apply(rd::GameObject& panel, const Stage& s) {
  if (s.prop == Prop::kScale) panel.transform.SetLocalScale(s.to);
  else SetPanelPosition(panel, s.to);
}

rd::TweenId Tween(rd::GameObject& panel, const Stage& s, std::function<void()> done) {
  rd::Tweens& tweens = panel.world().tweens();
  rd::TweenOptions options{.onComplete = std::move(done)};  // the engine's default curve
  if (s.prop == Prop::kScale) return tweens.Scale(&panel, s.to, s.duration, std::move(options));
  // Both callbacks share this start position: the first fills it from the panel, the second blends
  // from it to the target.
  auto from = std::make_shared<rd::Vec2>();
  rd::GameObject* p = &panel;
  return tweens.Progress(
      p, s.duration, [p, from] { *from = PanelPosition(*p); },
      [p, from, to = s.to](float t) { SetPanelPosition(*p, rd::Lerp(*from, to, t)); }, std::move(options));
}

// Plays stages[index..] one after the other, then done.
void Run(rd::GameObject& panel, std::shared_ptr<const std::vector<Stage>> stages, size_t index,
         std::function<void()> done) {
  // Reached after the last stage, or at once for an empty list. A killed tween breaks the chain,
  // so `done` does not run for an interrupted plan.
  if (index == stages->size()) {
    done();
    return;
  }
  const Stage& stage = (*stages)[index];
  rd::GameObject* p = &panel;
  // Capturing the shared pointer keeps the stage list alive after the show or hide call that built
  // it has returned.
  Tween(panel, stage, [p, stages, index, done = std::move(done)] { Run(*p, stages, index + 1, done); });
}

rd::Image* BackdropImage(rd::GameObject& root) { return root.GetComponent<rd::Image>(); }

}  // namespace

rd::Vec2 PanelPosition(const rd::GameObject& panel) {
  // The sign of y is flipped here and again in SetPanelPosition, so a value read and written back
  // is unchanged: (0, 1200) is held as an anchored position of (0, -1200).
  if (auto* rt = panel.GetComponent<rd::RectTransform>()) return {rt->anchoredPosition.x, -rt->anchoredPosition.y};
  return panel.transform.localPosition();
}

void SetPanelPosition(rd::GameObject& panel, rd::Vec2 position) {
  if (auto* rt = panel.GetComponent<rd::RectTransform>()) rt->anchoredPosition = {position.x, -position.y};
  else panel.transform.SetLocalPosition(position);
}

void AnimationPopup::ShowPopup(rd::GameObject* obj, TypePopup typeShow, float time) {
  std::optional<Plan> plan = ShowPlan(typeShow, time, timeExtra);
  if (!obj || !plan) return;
  obj->SetActive(true);
  // Must come before the start stage is applied, or a tween still running from an earlier call
  // could move the panel off its starting point.
  Begin(*obj);
  if (plan->start) Apply(*obj, *plan->start);
  auto stages = std::make_shared<const std::vector<Stage>>(std::move(plan->stages));
  rd::Handle<AnimationPopup> self(this);
  rd::Handle<rd::GameObject> panel(obj);
  Run(*obj, stages, 0, [self, panel] {
    if (self.live() && panel.live()) self->Finished(*panel.live());
  });
  // Must follow Run: the update drops panels that carry no tween, and this one has none until its
  // first stage starts.
  UpdateShield();
}

void AnimationPopup::HidePopup(rd::GameObject* obj, TypePopup typeHide, float time) {
  if (!obj) return;
  // Read after the null check, since the position comes from the panel itself.
  std::optional<Plan> plan = HidePlan(typeHide, PanelPosition(*obj), time, timeExtra);
  if (!plan) return;
  Begin(*obj);
  auto stages = std::make_shared<const std::vector<Stage>>(std::move(plan->stages));
  rd::Handle<AnimationPopup> self(this);
  rd::Handle<rd::GameObject> panel(obj);
  Run(*obj, stages, 0, [self, panel] {
    rd::GameObject* p = panel.live();
    if (!p) return;
    // The panel is switched off even if this AnimationPopup has gone meanwhile; only the
    // bookkeeping needs it alive.
    p->SetActive(false);
    if (self.live()) self->Finished(*p);
  });
  UpdateShield();
}

void AnimationPopup::Show() { ShowPopup(&gameObject(), typeShowPopup, kTime); }
void AnimationPopup::Hide() { HidePopup(&gameObject(), typeHidePopup, kTime); }

void AnimationPopup::OpenPopup(rd::GameObject* root, rd::GameObject* panel, TypePopup type, float time) {
  if (!root) return;
  // A close still waiting on its timer would otherwise switch the root off while the popup is
  // opening again.
  CancelPendingHide(*root);
  root->SetActive(true);
  FadeBackdrop(*root, 1, time);
  ShowPopup(panel, type, time);
}

void AnimationPopup::ClosePopup(rd::GameObject* root, rd::GameObject* panel, TypePopup type, float time) {
  if (!root) return;
  if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundClickButton(TypeSoundClick::Back);
  HidePopup(panel, type, time);
  // Closing twice restarts the wait, so at most one timer is pending for a root.
  CancelPendingHide(*root);
  FadeBackdrop(*root, 0, time);
  rd::Handle<rd::GameObject> r(root);
  BackdropOf(*root).pendingHide = Invoke(time, [r] {
    rd::GameObject* o = r.live();
    if (!o) return;
    // A root with a Popup component is closed through it; a plain object is just switched off.
    if (auto* popup = o->GetComponent<rd::Popup>()) popup->Close();
    else o->SetActive(false);
  });
}

bool AnimationPopup::IsAnimating() const {
  const rd::Tweens& tweens = world().tweens();
  return std::any_of(animating_.begin(), animating_.end(), [&](const auto& h) {
    rd::GameObject* p = h.live();
    // Being listed is not enough: a panel whose tween has ended stays in the list until the next
    // shield update.
    return p && tweens.IsTweening(p);
  });
}

void AnimationPopup::Update() { UpdateShield(); }

void AnimationPopup::OnDestroy() {
  // The shield hangs under an overlay canvas and not under this object, so it has to be destroyed
  // here.
  if (rd::GameObject* shield = shield_.live()) world().Destroy(shield);
}

void AnimationPopup::Begin(rd::GameObject& panel) {
  // The tweens a panel carries are all ours: ending them ends the previous show or hide,
  // including the deactivation a hide would do when it completes.
  world().tweens().KillAll(&panel);
  // A panel shown again while still moving is already listed, and must not be listed twice.
  if (std::none_of(animating_.begin(), animating_.end(), [&](const auto& h) { return h.get() == &panel; }))
    animating_.emplace_back(&panel);
}

void AnimationPopup::Finished(rd::GameObject& panel) {
  std::erase_if(animating_, [&](const auto& h) { return !h.live() || h.get() == &panel; });
  UpdateShield();
}

AnimationPopup::Backdrop& AnimationPopup::BackdropOf(rd::GameObject& root) {
  // Entries of popups that went with their scene are dropped: a new popup may reuse the address.
  std::erase_if(backdrops_, [](const auto& entry) { return !entry.second.root.get(); });
  Backdrop& b = backdrops_[&root];
  // The handle lets the sweep above tell a living root from a stale entry.
  b.root.Reset(&root);
  return b;
}

void AnimationPopup::CancelPendingHide(rd::GameObject& root) {
  Backdrop& b = BackdropOf(root);
  CancelInvoke(b.pendingHide);
  b.pendingHide = 0;
}

void AnimationPopup::FadeBackdrop(rd::GameObject& root, float to, float time) {
  rd::Image* image = BackdropImage(root);
  if (!image) return;
  Backdrop& b = BackdropOf(root);
  // A negative value means not recorded yet. The first fade stores the image's own alpha, and
  // later ones scale from it: with 0.6 stored, opening fades to 0.6 and closing to 0.
  if (b.restAlpha < 0) b.restAlpha = image->color.a;
  world().tweens().KillAll(image);
  if (world().time().timeScale == 0) {  // a fade on a stopped clock would never show the backdrop
    image->color.a = to * b.restAlpha;
    return;
  }
  rd::Handle<rd::Image> img(image);
  // Opening starts from clear, closing from whatever alpha an unfinished fade had reached.
  float from = to > 0 ? 0.f : image->color.a;
  image->color.a = from;
  world().tweens().Float(image, from, to * b.restAlpha, time, [img](float a) {
    if (rd::Image* i = img.live()) i->color.a = a;
  });
}

void AnimationPopup::UpdateShield() {
  // Catches panels that were destroyed or whose tweens ended without reaching Finished, which
  // would otherwise keep the shield up.
  std::erase_if(animating_, [&](const auto& h) { return !h.live() || !world().tweens().IsTweening(h.get()); });
  // On a stopped clock nothing moves: swallowing presses then would lock the screen for good.
  bool on = !animating_.empty() && world().time().timeScale > 0;
  rd::GameObject* shield = shield_.live();
  if (!shield) {
    // The shield is built the first time it is needed, then kept and switched on and off.
    if (!on) return;
    shield = world().CreateObject("PopupShield", &rd::OverlayCanvas(world(), kShieldOrder));
    shield->AddComponent<rd::RectTransform>()->Stretch();
    // Fully transparent, so the player sees no change while presses are held back.
    shield->AddComponent<rd::Image>()->color = {0, 0, 0, 0};
    shield_.Reset(shield);
  }
  shield->SetActive(on);
}

}  // namespace game
