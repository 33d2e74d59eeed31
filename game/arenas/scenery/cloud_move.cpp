#include "game/arenas/scenery/cloud_move.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"

namespace game {

void CloudMove::Fields(CloudMove& c, rd::FieldReader& f) { f.Bool("isUI", &c.isUI).Float("timeFirst", &c.timeFirst, 0, 1e4f); }

void CloudMove::Start() { Cross(timeFirst + 10); }

void CloudMove::Cross(float seconds) {
  rd::TweenOptions options;
  options.onComplete = [this] {
    transform().SetLocalPosition({Edge(), transform().localPosition().y});
    Cross(static_cast<float>(rd::Services::Of(world()).random().Range(25, 30)));
  };
  world().tweens().MoveLocal(&gameObject(), {-Edge(), transform().localPosition().y}, seconds, options);
}

}  // namespace game
