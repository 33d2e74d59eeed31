/*
 * Keeps a figure's skin, animation and current pose, and draws that pose. PlayAnimation and
 * Advance write pose_ and the draw calls only read it. Skins and animations are copied out of the
 * library, so a later change there reaches the figure only when it asks for the name again.
 */
#include "engine/render/rig_renderer.h"

#include <set>

#include "engine/core/field_reader.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/rig_drawing.h"
#include "engine/render/rig_ease.h"
#include "engine/render/rig_library.h"

namespace rd {

namespace {

constexpr Color kDefaultColor = Color::Rgb(0x8a94a6);
constexpr Color kDefaultBack = Color::Rgb(0x6e7685);

}  // namespace

RigRenderer::RigRenderer() : skin_(RigSkin::Plain("", kDefaultColor, kDefaultBack)) {}

const RigLibrary& RigRenderer::library() const { return library_ ? *library_ : RigLibrary::Global(); }

bool RigRenderer::SetSkin(std::string_view name) {
  if (const RigSkin* skin = library().FindSkin(name)) {
    skin_ = *skin;
    error_.clear();
    return true;
  }
  skin_ = RigSkin::Missing();
  // The name asked for goes on the magenta skin, so skinName() still tells what was requested.
  skin_.name = name;
  error_ = "unknown skin \"" + std::string(name) + "\"";
  WarnOnce("rig", error_);
  return false;
}

bool RigRenderer::PlayAnimation(std::string_view name, bool loop) {
  animationName_ = name;
  if (const RigAnimation* animation = library().FindAnimation(name)) {
    Start(*animation, loop);
    error_.clear();
    return true;
  }
  // Without an animation Advance returns at once, so the rest pose stays until a known name is
  // played.
  animation_.reset();
  playing_ = false;
  missingAnimation_ = true;
  pose_ = {};
  error_ = "unknown animation \"" + std::string(name) + "\"";
  WarnOnce("rig", error_);
  return false;
}

void RigRenderer::Start(const RigAnimation& animation, bool loop) {
  from_ = pose_;
  blend_ = animation_ || missingAnimation_ ? 0 : blendSeconds;  // the very first one starts as is
  animation_ = animation;
  animationName_ = animation.name;
  loop_ = loop;
  playing_ = true;
  missingAnimation_ = false;
  time_ = 0;
  pose_ = Sampled();
}

RigPose RigRenderer::Sampled() const {
  RigPose target = animation_->Sample(time_, loop_);
  // This also returns before the division when blendSeconds is 0. With 0.15 and blend_ at 0.075,
  // the ease is given 0.5.
  if (blend_ >= blendSeconds) return target;
  return Lerp(from_, target, EaseProgress(Ease::kOutQuad, blend_ / blendSeconds));
}

void RigRenderer::Finish() {
  playing_ = false;
  // Start overwrites animationName_, so the finished name is copied first. The callback runs last,
  // so an animation it starts is not replaced by idle.
  std::string name = animationName_;
  if (animation_->end == RigEnd::kIdle && name != "idle")
    if (const RigAnimation* idle = library().FindAnimation("idle")) Start(*idle, true);
  if (onFinished) onFinished(name);
}

void RigRenderer::Advance(float dt) {
  if (!animation_) return;
  blend_ += dt;
  // time_ stands still once a single play has ended, but blend_ runs on, so an animation shorter
  // than blendSeconds still settles.
  if (!playing_) {
    pose_ = Sampled();
    return;
  }
  time_ += dt * speed;
  pose_ = Sampled();
  if (!loop_ && time_ >= animation_->duration()) Finish();
}

void RigRenderer::Draw(Painter& painter, const DrawContext&) {
  if (drawInWorld) DrawPlaced(painter, Placement());
}

void RigRenderer::DrawPlaced(Painter& painter, const Affine& placement) const {
  Color tint = DrawColor();
  if (tint.a <= 0) return;
  // The flip is applied before the placement, so the figure mirrors about its own feet wherever it
  // stands.
  painter.PushTransform(placement * Affine::Scale({flipX ? -1.f : 1.f, 1}));
  const RigHeldItem* held = animation_ ? &animation_->held : nullptr;
  DrawRig(painter, skin_, pose_, {wing, tint, missingAnimation_, atlas_, held});
  painter.PopTransform();
}

void RigRenderer::Fields(RigRenderer& r, FieldReader& f) {
  std::string skin, animation;
  bool loop = true;
  f.String("skin", &skin).String("animation", &animation).Bool("loop", &loop).String("wing", &r.wing);
  f.Bool("flipX", &r.flipX).Float("speed", &r.speed, 0, 100).Bool("drawInWorld", &r.drawInWorld);
  f.Color("color", &r.color).Float("alpha", &r.alpha, 0, 1).Int("orderInLayer", &r.orderInLayer);
  // Names are applied after the other fields are read; an empty one leaves the current skin or
  // animation alone.
  if (!skin.empty() && !r.SetSkin(skin)) f.Error("skin", r.error());
  if (!animation.empty() && !r.PlayAnimation(animation, loop)) f.Error("animation", r.error());
}

}  // namespace rd
