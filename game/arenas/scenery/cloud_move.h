#pragma once
// One drifting cloud: it crosses from its place to x = -7 (its first crossing timeFirst + 10 s),
// then comes back in at x = 7 and crosses again in a random 25 to 29 s, for ever. An interface
// cloud (isUI) does the same between 1000 and -1000 reference pixels, along its layout rectangle's
// anchored position when it has one.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
class RectTransform;
}

namespace game {

class CloudMove final : public rd::Behaviour {
 public:
  bool isUI = false;
  float timeFirst = 0;

  static void Fields(CloudMove& c, rd::FieldReader& f);

  void Start() override;

 private:
  void Cross(float seconds);
  rd::RectTransform* InterfaceBox() const;
  void SetX(float x);
  float Edge() const { return isUI ? 1000.f : 7.f; }
};

}  // namespace game
