/*
 * Grows an object's scale step by step until a fighter touches it, then skips growth for a while.
 * The physics callbacks feed Touched, which sets a countdown that FixedUpdate runs down; enabling
 * resets everything from the size saved in Awake, so Awake must run first.
 */
#include "game/weapons/effects/growing_blast.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "game/core/layer.h"

namespace game {

namespace {

bool IsFighter(int layer) {
  const Layer l = AsLayer(layer);
  return l == Layer::BlueFighter || l == Layer::RedFighter;
}

}  // namespace

void GrowingBlast::Awake() {
  if (!collision) collision.Reset(gameObject().GetComponent<rd::CircleCollider>());
  firstSize_ = taille;
}

void GrowingBlast::OnEnable() {
  STOP = false;
  timeToReset = 0;
  taille = firstSize_;
  if (rd::CircleCollider* c = collision.get()) c->SetEnabled(true);
}

void GrowingBlast::FixedUpdate() {
  // The count runs from 200 down to 1, so 199 steps pass without growth; the collider and STOP
  // stay as the touch left them until the next OnEnable.
  if (timeToReset >= 2) {
    timeToReset -= 1;
    return;
  }
  gameObject().transform.SetLocalScale({taille, taille});
  taille = std::min(taille + 1, tailleMax);
}

// A trigger touch counts a ghosted fighter too; a solid touch only a fighter's own layers.
void GrowingBlast::OnTriggerEnter(const rd::Collision& c) {
  if (IsFighter(c.otherLayer) || AsLayer(c.otherLayer) == Layer::Ghost) Touched();
}

void GrowingBlast::OnCollisionEnter(const rd::Collision& c) {
  if (IsFighter(c.otherLayer)) Touched();
}

void GrowingBlast::Touched() {
  if (STOP) return;
  if (rd::CircleCollider* c = collision.get()) c->SetEnabled(false);
  STOP = true;
  timeToReset = kPauseSteps;
}

void GrowingBlast::Fields(GrowingBlast& b, rd::FieldReader& f) {
  f.Ref("collision", &b.collision).Float("taille", &b.taille, 0, 100).Float("tailleMax", &b.tailleMax, 0, 100);
}

}  // namespace game
