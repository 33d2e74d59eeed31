/*
 * Keeps a cloud drifting by chaining tweens: each crossing, when complete, puts the cloud back at
 * the entry edge and starts the next. InterfaceBox decides for both the tween and SetX whether the
 * layout rectangle or the local position is moved, so the two stay in agreement.
 */
#include "game/arenas/scenery/cloud_move.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void CloudMove::Fields(CloudMove& c, rd::FieldReader& f) { f.Bool("isUI", &c.isUI).Float("timeFirst", &c.timeFirst, 0, 1e4f); }

// With timeFirst bounded below by 0, the first crossing takes at least 10 s.
void CloudMove::Start() { Cross(timeFirst + 10); }

void CloudMove::Cross(float seconds) {
  rd::TweenOptions options;
  options.onComplete = [this] {
    // Must come before Cross, which starts its tween from the cloud's current place.
    SetX(Edge());
    Cross(static_cast<float>(rd::Services::Of(world()).Stream(kSceneryStream).Range(25, 30)));
  };
  // An interface cloud is placed by its layout rectangle, which its transform's position does not
  // move: it drifts along its anchored position instead.
  if (rd::RectTransform* box = InterfaceBox()) {
    world().tweens().Float(this, box->anchoredPosition.x, -Edge(), seconds, [this](float x) { SetX(x); }, options);
    return;
  }
  world().tweens().MoveLocal(&gameObject(), {-Edge(), transform().localPosition().y}, seconds, options);
}

rd::RectTransform* CloudMove::InterfaceBox() const { return isUI ? gameObject().GetComponent<rd::RectTransform>() : nullptr; }

void CloudMove::SetX(float x) {
  if (rd::RectTransform* box = InterfaceBox())
    box->anchoredPosition.x = x;
  else
    transform().SetLocalPosition({x, transform().localPosition().y});
}

}  // namespace game
