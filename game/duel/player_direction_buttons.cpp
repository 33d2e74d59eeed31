// The two-hand scheme's on-screen attack and jump buttons of player 1: they sit under the thumb
// that does not steer (the left one unless the player is left-handed), call Attack() and Jump()
// when pressed, grey out while their move recharges, and the attack button's sweep shows the
// recharge filling.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

// Mirrors a bottom-corner button to the other side of the screen, keeping its distance from the
// edge it belongs to.
void PlaceOnSide(rd::GameObject* button, bool right) {
  auto* rect = button ? button->GetComponent<rd::RectTransform>() : nullptr;
  if (!rect || (rect->anchorMin.x == 1) == right) return;
  rect->anchorMin.x = rect->anchorMax.x = right ? 1.f : 0.f;
  rect->anchoredPosition.x = -rect->anchoredPosition.x;
}

void SetInteractable(rd::GameObject* button, bool interactable) {
  if (auto* b = button ? button->GetComponent<rd::Button>() : nullptr) b->interactable = interactable;
}

}  // namespace

void PlayerDirection::WireButtons() {
  const GameManager* config = SkinChoose.get();
  // The steering stick is the right one unless the player is left-handed: the buttons go opposite.
  bool buttonsOnRight = config && config->LeftUser;
  for (rd::GameObject* button : {buttonAttack.get(), buttonJump.get()}) PlaceOnSide(button, buttonsOnRight);
  if (rd::GameObject* a = buttonAttack.get())
    if (auto* b = a->GetComponent<rd::Button>()) b->onClick.AddListener(this, [this] { Attack(); });
  if (rd::GameObject* j = buttonJump.get())
    if (auto* b = j->GetComponent<rd::Button>()) b->onClick.AddListener(this, [this] { Jump(); });
}

void PlayerDirection::ShowButtonState() {
  SetInteractable(buttonAttack.get(), attackButtonInteractable);
  SetInteractable(buttonJump.get(), jumpButtonInteractable);
  // The sweep shows only while the attack recharges; a full one would cover the label.
  if (rd::Image* sweep = attackRecharge.get()) {
    sweep->fillAmount = imagesAttackFill;
    sweep->gameObject().SetActive(imagesAttackFill < 1);
  }
}

}  // namespace game
