#pragma once
// Clouds drifting across the sky above the arena. The clouds are the object's children (each with
// a cloud sprite); every frame they drift by their own speed and wrap around the span, so the sky
// never empties. Speeds differ by cloud so they pass one another.
#include <vector>

#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class CloudSystem final : public rd::Behaviour {
 public:
  static void Fields(CloudSystem& c, rd::FieldReader& f);

  float speed = 0.6f;     // world units per second of the slowest cloud
  float halfSpan = 45;    // clouds wrap from +halfSpan back to -halfSpan

  void Start() override;
  void Update() override;

 private:
  std::vector<float> speeds_;
};

}  // namespace game
