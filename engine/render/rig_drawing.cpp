#include "engine/render/rig_drawing.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_drawing.h"

namespace rd {

namespace {

constexpr Vec2 kMissingMark{0, 0.6f};  // above the head's centre

// Said once per sprite and skin, so a typo in data is seen without flooding the log every frame.
void ReportMissing(const std::string& sprite, const std::string& skin) {
  WarnOnce("rig", "sprite \"" + sprite + "\" (skin \"" + skin + "\") is not in the atlas");
}

void DrawWing(Painter& painter, const RigFrames& frames, const RigDrawOptions& o, const SpriteAtlas& atlas,
              const std::string& skin) {
  if (o.wing.empty()) return;
  // Upright on the torso: the wing sprite's own y axis runs up the spine.
  painter.PushTransform(frames[size_t(RigPart::kTorso)] * Affine::Translate(kRigWingAnchor) * Affine::Rotate(-kPi / 2));
  if (const Sprite* s = atlas.Find(o.wing)) {
    DrawSprite(painter, *s, o.tint);
  } else {
    ReportMissing(std::string(o.wing), skin);
    DrawMissingSprite(painter);
  }
  painter.PopTransform();
}

// Under the front hand, so the fingers close over the grip.
void DrawHeld(Painter& painter, const RigFrames& frames, const RigDrawOptions& o, const SpriteAtlas& atlas,
              const std::string& skin) {
  if (!o.held || o.held->sprite.empty()) return;
  const RigHeldItem& held = *o.held;
  Affine grip = frames[size_t(RigPart::kHandFront)] * Affine::Rotate(held.degrees * kPi / 180) * Affine::Translate(held.offset);
  if (const Sprite* s = atlas.Find(held.sprite)) {
    float k = held.length / std::max({s->size.x, s->size.y, 1e-6f});
    painter.PushTransform(grip * Affine::Scale({k, k}));
    DrawSprite(painter, *s, o.tint);
  } else {
    ReportMissing(held.sprite, skin);
    painter.PushTransform(grip);
    DrawMissingSprite(painter, 0.3f);
  }
  painter.PopTransform();
}

void DrawPart(Painter& painter, RigPart part, const Affine& frame, const RigSkin& skin, Color tint,
              const SpriteAtlas& atlas) {
  const RigBone& bone = BoneOf(part);
  const RigPartLook& look = skin.look(part);
  if (look.sprite.empty()) return;
  Affine box = frame * Affine::Translate(bone.boxCenter);
  if (const Sprite* s = atlas.Find(look.sprite)) {
    // Fitted to the part's box, whatever the sprite's own size and pivot.
    Vec2 fit{bone.boxSize.x / s->size.x, bone.boxSize.y / s->size.y};
    painter.PushTransform(box * Affine::Scale(fit) * Affine::Translate(s->PivotPoint()));
    DrawSprite(painter, *s, look.color * tint);
  } else {
    ReportMissing(look.sprite, skin.name);
    painter.PushTransform(box);
    DrawMissingSprite(painter, std::max(bone.boxSize.x, bone.boxSize.y));
  }
  painter.PopTransform();
}

}  // namespace

void DrawRig(Painter& painter, const RigSkin& skin, const RigPose& pose, const RigDrawOptions& o) {
  const SpriteAtlas& atlas = o.atlas ? *o.atlas : SpriteAtlas::Global();
  RigFrames frames = SolvePose(pose);
  DrawWing(painter, frames, o, atlas, skin.name);
  for (RigPart part : RigDrawOrder()) {
    if (part == RigPart::kHandFront) DrawHeld(painter, frames, o, atlas, skin.name);
    DrawPart(painter, part, frames[size_t(part)], skin, o.tint, atlas);
  }
  if (o.markMissing) {
    painter.PushTransform(frames[size_t(RigPart::kHead)] * Affine::Translate(kMissingMark));
    DrawMissingSprite(painter, 0.35f);
    painter.PopTransform();
  }
}

}  // namespace rd
