#pragma once
// A beam or shot that rings when it bounces off the ground or the terrain ("rebondLaser").
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {
class AudioSource;
class FieldReader;
}  // namespace rd

namespace game {

class RicochetSound final : public rd::Behaviour {
 public:
  static void Fields(RicochetSound& r, rd::FieldReader& f);

  rd::Handle<rd::AudioSource> source;
  std::string ColisionSound = "ricochet";

  void Start() override;
  void OnCollisionEnter(const rd::Collision& c) override;
};

}  // namespace game
