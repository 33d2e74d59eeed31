#pragma once
// A flash block: any contact lights it cyan, and the glow fades out over 18 physics steps.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class FlashBlock final : public rd::Behaviour {
 public:
  static constexpr float kFade = 0.05f, kGlowFloor = 0.1f;
  rd::Handle<rd::SpriteRenderer> blockPicture;  // its own picture when not set
  float colorIntensity = 0;

  static void Fields(FlashBlock& b, rd::FieldReader& f);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision&) override;

 private:
  void Glow();
};

}  // namespace game
