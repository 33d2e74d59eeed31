#include "game/rewards/reward_hooks.h"

#include "engine/services/services.h"
#include "game/menus/ui_menu_manager.h"
#include "game/rewards/login/login_day_check.h"
#include "game/rewards/shop/shop_manager.h"

namespace game {

void InstallRewardHooks() {
  MenuHooks& hooks = UIMenuManager::hooks;
  hooks.login7DayCount = [] { return LoginDayCount(rd::Services::Current().prefs()); };
  // Past the seventh day nothing is left to claim: the menu treats it as claimed, so the
  // seven-day button does not come back for a popup that offers nothing.
  hooks.login7DayClaimedToday = [] {
    rd::Services& services = rd::Services::Current();
    bool claimed = CheckClaimedLogin(services.prefs(), services.clock());
    return claimed || LoginDayCount(services.prefs()) > kLoginDays;
  };
  hooks.refreshShop = [] {
    if (ShopManager* shop = ShopManager::Existing()) shop->CheckFreePack();
  };
}

}  // namespace game
