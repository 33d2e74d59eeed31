/*
 * Ties a shield bubble to the fighter it is nested in. Awake reaches the fighter through the
 * parent object, takes the first PlayerDirection found under it, hands that controller the bubble,
 * and then derives the bubble's layer and colour from the controller's layer.
 */
#include "game/duel/shield_link.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/drawable.h"
#include "game/core/layer.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

// Translucent, so the fighter shows through its bubble.
constexpr rd::Color kBlueBubble{0.35f, 0.85f, 1, 0.4f};
constexpr rd::Color kRedBubble{1, 0.25f, 0.2f, 0.5f};

}  // namespace

void ShieldLink::Awake() {
  rd::GameObject* shield = bubble.get();
  rd::GameObject* fighter = gameObject().parent();
  if (!shield || !fighter) return;
  auto controllers = fighter->GetComponentsInChildren<PlayerDirection>(true);
  if (controllers.empty()) return;
  PlayerDirection* controller = controllers.front();
  // A shield the controller already has is kept, yet `bubble` is still the object layered and
  // coloured below.
  if (!controller->Shield) controller->Shield.Reset(shield);
  int bodyLayer = controller->gameObject().layer();
  // Any layer but RedFighter counts as blue, so the controller's layer must be set before this
  // runs.
  bool red = AsLayer(bodyLayer) == Layer::RedFighter;
  shield->SetLayerRecursively(LayerNumber(red ? Layer::RedWeapon : Layer::BlueWeapon));
  rd::Color colour = red ? kRedBubble : kBlueBubble;
  for (rd::Drawable* d : shield->GetComponentsInChildren<rd::Drawable>(true)) d->color = colour;
}

void ShieldLink::Fields(ShieldLink& s, rd::FieldReader& f) {
  f.Ref("bubble", &s.bubble);
}

}  // namespace game
