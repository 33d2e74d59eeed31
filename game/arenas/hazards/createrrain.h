#pragma once
// An enemy spawner: TimeDepartBloc seconds after start and then every fireTime seconds it shows
// one enemy of its pool at a random point of its box, measured from the spawner itself. The
// survival mode gives each spawned enemy its health through the arena links. A tick that finds
// every enemy still out spawns nothing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/prefab_ref.h"
#include "game/arenas/hazards/spawn_pool.h"

namespace rd {
class FieldReader;
}

namespace game {

class Createrrain final : public rd::Behaviour {
 public:
  rd::PrefabRef bloc;
  int pooledAmount = 3;
  float TimeDepartBloc = 5, fireTime = 10;
  float MinPosition = -5, MaxPosition = 5;
  float hauteurObjectmin = 0, hauteurObjectmax = 5;
  float xpos = 0, ypos = 0;
  rd::Vec2 blocPoolPosition;

  static void Fields(Createrrain& c, rd::FieldReader& f);

  void Start() override;
  void CreaBlocs();
  std::vector<rd::GameObject*> blocs() const { return pool_.copies(); }

 private:
  SpawnPool pool_;
};

}  // namespace game
