#include "game/rewards/reward_hooks.h"

#include "engine/services/services.h"
#include "game/menus/ui_menu_manager.h"
#include "game/rewards/login/login_day_check.h"
#include "game/rewards/shop/shop_manager.h"

namespace game {

void InstallRewardHooks() {
  MenuHooks& hooks = UIMenuManager::hooks;
  hooks.login7DayCount = [] { return LoginDayCount(rd::Services::Current().prefs()); };
  hooks.login7DayClaimedToday = [] {
    rd::Services& services = rd::Services::Current();
    return CheckClaimedLogin(services.prefs(), services.clock());
  };
  hooks.refreshShop = [] {
    if (ShopManager* shop = ShopManager::Existing()) shop->CheckFreePack();
  };
}

}  // namespace game
