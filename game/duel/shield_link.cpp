#include "game/duel/shield_link.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/drawable.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

constexpr int kRedBody = 11;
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
  if (!controller->Shield) controller->Shield.Reset(shield);
  int bodyLayer = controller->gameObject().layer();
  // The weapon layer sits right above its fighter's layer (8 → 9, 11 → 12).
  shield->SetLayerRecursively(bodyLayer + 1);
  rd::Color colour = bodyLayer == kRedBody ? kRedBubble : kBlueBubble;
  for (rd::Drawable* d : shield->GetComponentsInChildren<rd::Drawable>(true)) d->color = colour;
}

void ShieldLink::Fields(ShieldLink& s, rd::FieldReader& f) {
  f.Ref("bubble", &s.bubble);
}

}  // namespace game
