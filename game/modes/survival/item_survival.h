#pragma once
// A survival pick-up lying on the arena piece: the player's body walking into it takes it. The
// heal item gives back some health (never to a dead player), the shield item shows the shield
// around the player for a while; either is gone for 30 s, then back in its place.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

enum class TypeItem : int { Heal = 0, Shield = 1 };

class ItemSurvival final : public rd::Behaviour {
 public:
  static void Fields(ItemSurvival& i, rd::FieldReader& f);
  TypeItem type = TypeItem::Heal;  // "typeItem" in the data: "type" names the component there

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(const rd::Collision& c) override;

 private:
  float bob_ = 0;  // seconds since shown: the item floats up and down to catch the eye
  float restY_ = 0;
  bool taken_ = false;
};

// Whether a body that touched an item is the player's own fighter: a body part on the blue
// fighter's layer whose parent object is "Perso".
bool IsPlayerBody(const rd::Collision& c);

}  // namespace game
