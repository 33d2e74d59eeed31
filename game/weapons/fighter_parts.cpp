/*
 * Looks up one fighter's parts by name and hands them back as handles. Of finds the side's root,
 * searches the parts beneath it, then takes the controller from the steering hand and the bar from
 * the whole world.
 */
#include "game/weapons/fighter_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/player_direction.h"

namespace game {

FighterParts FighterParts::Of(rd::World& world, bool blue) {
  FighterParts parts;
  parts.blue = blue;
  rd::GameObject* root = world.Find(blue ? "Perso" : "Perso 2", true);
  // Leaves before the bar search too, so a missing fighter has no bar either.
  if (!root) return parts;
  // Searching under the root keeps the fighters apart, as names such as "Corps" are the same for
  // both; only the head and the steering hand differ.
  auto part = [root](const char* name) { return rd::Handle<rd::GameObject>(root->FindDeep(name)); };
  parts.root.Reset(root);
  parts.torso = part("Corps");
  parts.head = part(blue ? "Tete" : "Tete (3)");
  parts.hand = part(blue ? "bout" : "bout2");
  parts.otherHand = part("Main 2");
  parts.arm = part("Bras");
  parts.otherArm = part("Bras 2");
  parts.forearm = part("Avant-bras");
  parts.otherForearm = part("Avant-bras 2");
  parts.legs[0] = part("Jambe G");
  parts.legs[1] = part("Jambe D");
  parts.feet[0] = part("Pied G");
  parts.feet[1] = part("Pied D");
  if (rd::GameObject* hand = parts.hand.get()) parts.controller.Reset(hand->GetComponent<PlayerDirection>());
  // The blue fighter's own bar is the one not marked playerOne (emptying that one wins for red).
  for (FighterHealthBar* bar : world.FindObjectsOfType<FighterHealthBar>(true))
    if (bar->playerOne != blue) parts.ownBar.Reset(bar);
  return parts;
}

rd::RigidBody* FighterParts::Body(const rd::Handle<rd::GameObject>& part) {
  rd::GameObject* o = part.get();
  return o ? o->GetComponent<rd::RigidBody>() : nullptr;
}

}  // namespace game
