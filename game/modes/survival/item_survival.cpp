/*
 * Bobs a pick-up around its resting height until the player's body enters its trigger, then passes
 * it to the survival manager. OnEnable reads the resting height from the current position, so an
 * item has to be moved into place before it is shown.
 */
#include "game/modes/survival/item_survival.h"

#include <cmath>

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/layer.h"
#include "game/modes/survival/map_survival_manager.h"

namespace game {

namespace {

constexpr float kBobHeight = 0.15f, kBobSpeed = 3;

}  // namespace

bool IsPlayerBody(const rd::Collision& c) {
  if (!c.other || AsLayer(c.otherLayer) != Layer::BlueFighter) return false;
  const rd::GameObject* parent = c.other->parent();
  return parent && parent->name == "Perso";
}

void ItemSurvival::OnEnable() {
  bob_ = 0;
  restY_ = transform().localPosition().y;
  taken_ = false;
}

void ItemSurvival::Update() {
  bob_ += world().time().deltaTime;
  rd::Vec2 at = transform().localPosition();
  transform().SetLocalPosition({at.x, restY_ + kBobHeight * std::sin(bob_ * kBobSpeed)});
}

// Two of the player's parts can enter in the same step: the item is taken once.
void ItemSurvival::OnTriggerEnter(const rd::Collision& c) {
  if (taken_ || !IsPlayerBody(c)) return;
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  if (!run) return;
  taken_ = true;
  // Drops the bob offset before TakeItem hides the item; the next OnEnable would otherwise take
  // the shifted height as the new rest, and the item would drift.
  transform().SetLocalPosition({transform().localPosition().x, restY_});
  run->TakeItem(*this);
}

void ItemSurvival::Fields(ItemSurvival& i, rd::FieldReader& f) {
  f.Enum("typeItem", &i.type, {{"Heal", TypeItem::Heal}, {"Shield", TypeItem::Shield}});
}

}  // namespace game
