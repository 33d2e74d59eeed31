#include "game/rewards/register_reward_types.h"

#include "game/rewards/login/ui_login_7day.h"
#include "game/rewards/shop/shop_manager.h"
#include "game/rewards/chest/ui_free_chest_manager.h"
#include "game/rewards/slot/reel_strip.h"
#include "game/rewards/slot/slot_machine.h"

namespace game {

// Each type reads its own designer fields (its static Fields). One line per reward behaviour.
void RegisterRewardTypes(rd::ComponentRegistry& types) {
  types.Register<UILogin7Day>("UILogin7Day");
  types.Register<ShopManager>("ShopManager");
  types.Register<UIFreeChestManager>("UIFreeChestManager");
  types.Register<SlotMachine>("SlotMachine");
  types.Register<ReelStrip>("ReelStrip");
}

}  // namespace game
