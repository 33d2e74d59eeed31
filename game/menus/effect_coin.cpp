/*
 * Flies a coin or gem icon across the canvas and hides it on arrival. Place sets the starting
 * point, then one of the SetUp forms starts the flight, either straight to the end or by way of a
 * middle point. Each leg is a MoveTo whose completion starts the next leg or calls Land. The
 * tweens are keyed to this component, so Place and SetUp can stop an earlier flight before
 * beginning their own.
 */
#include "game/menus/effect_coin.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

void EffectCoin::Fields(EffectCoin& e, rd::FieldReader& f) {
  f.Bool("isGem", &e.isGem);
}

namespace {

// The canvas point in the icon's parent's layout space, where its anchored position lives.
rd::Vec2 ToParentSpace(const rd::GameObject& icon, rd::Vec2 canvasPoint) {
  rd::GameObject* parent = icon.parent();
  rd::RectTransform* frame = parent ? parent->GetComponent<rd::RectTransform>() : nullptr;
  // Without a parent frame the canvas point is returned unchanged.
  rd::Vec2 local = canvasPoint;
  if (frame) frame->CanvasToLocal(canvasPoint, &local);
  return local;
}

}  // namespace

// Shifts the icon by the distance between target and present centre, both in parent space, so its
// anchors and pivot need not be known. A centre at x 100, a target at 160 and an anchored x of 10
// give 70.
void EffectCoin::Place(rd::Vec2 canvasPoint) {
  world().tweens().KillAll(this);
  if (auto* rect = gameObject().GetComponent<rd::RectTransform>())
    rect->anchoredPosition += ToParentSpace(gameObject(), canvasPoint) - ToParentSpace(gameObject(), CanvasPosition());
}

rd::Vec2 EffectCoin::CanvasPosition() const {
  auto* rect = gameObject().GetComponent<rd::RectTransform>();
  return rect ? rect->CanvasCenter() : rd::Vec2{};
}

void EffectCoin::MoveTo(rd::Vec2 canvasPoint, float time, std::function<void()> then) {
  auto* rect = gameObject().GetComponent<rd::RectTransform>();
  // An icon that cannot move still runs its follow-up, so the chain reaches Land.
  if (!rect) return then();
  rd::Handle<rd::RectTransform> frame(rect);
  rd::Vec2 from = rect->anchoredPosition;
  rd::Vec2 to = from + ToParentSpace(gameObject(), canvasPoint) - ToParentSpace(gameObject(), CanvasPosition());
  rd::TweenOptions options;
  options.ease = rd::Ease::kInOutQuad;
  options.onComplete = std::move(then);
  world().tweens().Float(this, 0, 1, time, [frame, from, to](float t) {
    if (auto* r = frame.live()) r->anchoredPosition = from + (to - from) * t;
  }, options);
}

void EffectCoin::SetUp(rd::Vec2 posMid, rd::Vec2 posEnd) {
  gameObject().SetActive(true);
  world().tweens().KillAll(this);
  // The second leg is started from the first one's completion because MoveTo reads its starting
  // position when called.
  MoveTo(posMid, kToMiddle, [this, posEnd] { MoveTo(posEnd, kToEnd, [this] { Land(true); }); });
}

void EffectCoin::SetUp(rd::Vec2 posEnd) {
  gameObject().SetActive(true);
  world().tweens().KillAll(this);
  MoveTo(posEnd, kStraight, [this] { Land(false); });
}

void EffectCoin::Land(bool pulse) {
  gameObject().SetActive(false);
  if (!pulse) return;
  // Only the menu's own counters pulse; an icon landing as the menu goes away stays quiet.
  UIMenuManager* menu = UIMenuManager::Existing();
  if (!menu || !menu->gameObject().activeInHierarchy()) return;
  if (isGem)
    menu->ScaleIconGem();
  else
    menu->ScaleIconCoin();
}

}  // namespace game
