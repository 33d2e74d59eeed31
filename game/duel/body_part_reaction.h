#pragma once
// A fighter body part's reactions: a weapon strike upsets the fighter's balance (its torsos stop
// righting themselves for a moment), and repeated contacts with the other fighter's body make the
// part briefly intangible so two ragdolls cannot lock together.
#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class BodyPartReaction final : public rd::Behaviour {
 public:
  static void Fields(BodyPartReaction& s, rd::FieldReader& f);
  static constexpr int kContactCost = 20;
  static constexpr int kGhostAt = 70;

  bool Player1 = false;  // the torsos are "Corps d"/"Corps 2 d" when set, else "Corps"/"Corps 2"
  rd::Handle<rd::GameObject> Torso1, Torso2;
  int layer = 0;
  int intangibleSteps = 0;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override;
};

}  // namespace game
