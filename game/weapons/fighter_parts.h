#pragma once
// A fighter's parts as weapons use them, found once when a weapon is built, so that no weapon
// looks a part up by name while it fights. Offers: the root ("Perso" / "Perso 2"), torso, head,
// the steering hand and the other hand, both arms and forearms, both legs and feet, the
// fighter's controller and its own health bar. Each side's names come from the fighter prefabs;
// a part a fighter lacks stays null.
#include "engine/core/object.h"

namespace rd {
class GameObject;
class RigidBody;
class World;
}  // namespace rd

namespace game {

class FighterHealthBar;
class PlayerDirection;

struct FighterParts {
  bool blue = true;
  rd::Handle<rd::GameObject> root, torso, head;
  rd::Handle<rd::GameObject> hand, otherHand;        // the steering hand ("bout") and "Main 2"
  rd::Handle<rd::GameObject> arm, otherArm;          // "Bras", "Bras 2"
  rd::Handle<rd::GameObject> forearm, otherForearm;  // "Avant-bras", "Avant-bras 2"
  rd::Handle<rd::GameObject> legs[2], feet[2];       // left then right
  rd::Handle<PlayerDirection> controller;
  rd::Handle<FighterHealthBar> ownBar;

  // The side's fighter in the world; every handle null when that fighter is missing.
  static FighterParts Of(rd::World& world, bool blue);
  // The rigid body of a part, or null.
  static rd::RigidBody* Body(const rd::Handle<rd::GameObject>& part);
};

}  // namespace game
