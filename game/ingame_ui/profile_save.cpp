/*
 * While epControll2Player is set, the global controllVersion is TwoHand just for the SaveData
 * call, then gets its previous value back.
 */
#include "game/ingame_ui/profile_save.h"

#include "game/core/game_parameter.h"
#include "game/core/manager.h"

namespace game {

void SaveProfileKeepingScheme(Manager& manager) {
  if (!GameParameter::epControll2Player) return manager.SaveData();
  ControllVersion inForce = GameParameter::controllVersion;
  GameParameter::controllVersion = ControllVersion::TwoHand;
  manager.SaveData();
  GameParameter::controllVersion = inForce;
}

}  // namespace game
