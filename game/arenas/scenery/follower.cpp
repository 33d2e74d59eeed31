/*
 * Moves the object a fraction of the remaining gap each physics step, so it slows as it nears its
 * target.
 */
#include "game/arenas/scenery/follower.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"

namespace game {

void Follower::Fields(Follower& s, rd::FieldReader& f) {
  f.Ref("Joueur", &s.followed).Float("speed", &s.speed, 0, 1000).Float("delay", &s.delay)
      .Bool("Player1", &s.Player1).Bool("prefDev", &s.keepDesignerTarget);
}

void Follower::Start() {
  if (keepDesignerTarget) return;
  if (!Player1)
    followed.Reset(world().Find("Tete"));
  else if (rd::GameObject* head = world().Find("Tete (3)"))
    followed.Reset(head);
}

void Follower::FixedUpdate() {
  rd::GameObject* target = followed.get();
  if (!target) return;
  rd::Vec2 own = transform().position(), at = target->transform.position();
  // With speed 2, a gap of 3 gives 6 units a second, or 0.12 in a 0.02 s step.
  xpos = speed * (at.x - own.x);
  ypos = speed * (delay + at.y - own.y);
  transform().Translate(rd::Vec2{xpos, ypos} * world().time().fixedDeltaTime);
}

}  // namespace game
