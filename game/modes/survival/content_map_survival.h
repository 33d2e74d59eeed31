#pragma once
// One survival arena piece: where its enemies appear and where its heal and shield items lie.
// The piece's origin is its start point: the next round's piece is placed with it under the player.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class ContentMapSurvival final : public rd::Behaviour {
 public:
  static void Fields(ContentMapSurvival& c, rd::FieldReader& f);
  std::vector<rd::Handle<rd::GameObject>> listPosCreateAI;
  rd::Handle<rd::GameObject> posItemHeal, posItemShield;
};

}  // namespace game
