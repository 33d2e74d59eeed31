#include "game/rewards/register_reward_types.h"

#include "game/rewards/chest/ui_free_chest_manager.h"

namespace game {

// Each type reads its own designer fields (its static Fields). One line per reward behaviour.
void RegisterRewardTypes(rd::ComponentRegistry& types) {
  types.Register<UIFreeChestManager>("UIFreeChestManager");
}

}  // namespace game
