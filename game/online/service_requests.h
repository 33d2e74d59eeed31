#pragma once
// The form bodies of the game web service's actions, built from the preferences and the play
// statistics at the moment of sending. Field order is part of the protocol. A missing preference
// is sent as an empty string.
#include <string>

#include "engine/services/http_client.h"
#include "game/online/data_tracking.h"

namespace rd {
class PrefStore;
}

namespace game {

namespace service_keys {
constexpr const char* kUserId = "fb_userID";
constexpr const char* kUserName = "fb_name";
constexpr const char* kCountryCode = "country_code";
}  // namespace service_keys

rd::FormFields GetOpponentFields();
rd::FormFields GetCountryCodeFields();
// "userID" only when the player has one stored.
rd::FormFields GetOnlineNewFields(const rd::PrefStore& prefs, int count);
rd::FormFields PostScoreFields(const rd::PrefStore& prefs, int score);
rd::FormFields PostOnlineModeFields(const rd::PrefStore& prefs, const DataTracking& tracking,
                                    const std::string& topCharacter, int topWeapon);
rd::FormFields PostSurvivalModeFields(const rd::PrefStore& prefs, const DataTracking& tracking,
                                      const std::string& topCharacter, int topWeapon);

// The posting gate: posts go out for a player the social login knows, or one whose id is stored.
bool MayPost(const rd::PrefStore& prefs, bool socialPlayerKnown);

}  // namespace game
