/*
 * Steers the object towards a point above its target, with a velocity proportional to the distance
 * left, so the approach eases off.
 */
#include "game/arenas/scenery/suiveur.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"

namespace game {

void suiveur::Fields(suiveur& s, rd::FieldReader& f) {
  f.Ref("Joueur", &s.Joueur).Float("speed", &s.speed, 0, 1000).Float("delay", &s.delay)
      .Bool("Player1", &s.Player1).Bool("prefDev", &s.prefDev);
}

void suiveur::Start() {
  if (prefDev) return;
  if (!Player1)
    Joueur.Reset(world().Find("Tete"));
  else if (rd::GameObject* head = world().Find("Tete (3)"))
    Joueur.Reset(head);
}

void suiveur::FixedUpdate() {
  rd::GameObject* target = Joueur.get();
  if (!target) return;
  rd::Vec2 own = transform().position(), at = target->transform.position();
  xpos = speed * (at.x - own.x);
  // With speed 2, delay 1 and a target level with the object, it rises at 2 units a second.
  ypos = speed * (delay + at.y - own.y);
  transform().Translate(rd::Vec2{xpos, ypos} * world().time().fixedDeltaTime);
}

}  // namespace game
