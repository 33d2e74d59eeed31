/*
 * Shows pooled copies of a prefab at random points on a repeating timer. Start fills the pool
 * before setting the timer, because each CreaBlocs call draws a point and places a copy from that
 * pool. A placed copy is then handed to the enemySpawned link, if one is set.
 */
#include "game/arenas/hazards/createrrain.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/hazards/arena_links.h"

namespace game {

void Createrrain::Fields(Createrrain& c, rd::FieldReader& f) {
  f.Require("bloc").PrefabFile("bloc", &c.bloc).Int("pooledAmount", &c.pooledAmount, 0, 50)
      .Float("TimeDepartBloc", &c.TimeDepartBloc, 0, 1e4f).Float("fireTime", &c.fireTime, 0.1f, 1e4f)
      .Float("MinPosition", &c.MinPosition).Float("MaxPosition", &c.MaxPosition)
      .Float("hauteurObjectmin", &c.hauteurObjectmin).Float("hauteurObjectmax", &c.hauteurObjectmax);
  // Equal bounds pass and pin that axis to one offset; only a reversed pair is an error.
  if (c.MinPosition > c.MaxPosition) f.Error("MaxPosition", "is below MinPosition");
  if (c.hauteurObjectmin > c.hauteurObjectmax) f.Error("hauteurObjectmax", "is below hauteurObjectmin");
}

void Createrrain::Start() {
  pool_.Fill(world(), bloc, pooledAmount, gameObject().root());
  InvokeRepeating(TimeDepartBloc, fireTime, [this] { CreaBlocs(); });
}

void Createrrain::CreaBlocs() {
  rd::Random& random = rd::Services::Of(world()).random();
  // Height is drawn before x, and both are drawn even if no copy can be placed. Reordering or
  // skipping a draw would shift what the shared generator gives later.
  ypos = random.Range(hauteurObjectmin, hauteurObjectmax);
  xpos = random.Range(MinPosition, MaxPosition);
  blocPoolPosition = transform().position() + rd::Vec2{xpos, ypos};
  rd::GameObject* enemy = pool_.Place(blocPoolPosition, transform().rotation(), world().time().fixedStepCount);
  if (!enemy) return;
  if (auto& spawned = ArenaLinks::Of(world()).enemySpawned) spawned(*enemy);
}

}  // namespace game
