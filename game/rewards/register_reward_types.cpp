#include "game/rewards/register_reward_types.h"

#include "game/rewards/login/ui_login_7day.h"
#include "game/rewards/shop/shop_manager.h"

namespace game {

// Each type reads its own designer fields (its static Fields). One line per reward behaviour.
void RegisterRewardTypes(rd::ComponentRegistry& types) {
  types.Register<UILogin7Day>("UILogin7Day");
  types.Register<ShopManager>("ShopManager");
}

}  // namespace game
