#include "game/rewards/register_reward_types.h"

namespace game {

// Each type reads its own designer fields (its static Fields). One line per reward behaviour.
void RegisterRewardTypes(rd::ComponentRegistry& types) {
  (void)types;
}

}  // namespace game
