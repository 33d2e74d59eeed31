/*
 * Builds the name and value pairs for each web service action and decides whether a post may go
 * out. The builders send nothing and keep no state: they read the stored player id and name and
 * the given statistics at the time of the call, so a later change to either does not reach a form
 * already built.
 */
#include "game/online/service_requests.h"

#include "engine/services/services.h"

namespace game {

namespace {

std::string UserId(const rd::PrefStore& prefs) { return prefs.GetString(service_keys::kUserId); }

}  // namespace

rd::FormFields GetOpponentFields() { return {{"action", "get_opponent"}}; }

rd::FormFields GetCountryCodeFields() { return {{"action", "get_countrycode"}}; }

rd::FormFields GetOnlineNewFields(const rd::PrefStore& prefs, int count) {
  rd::FormFields fields{{"action", "get_online_new"}, {"count", std::to_string(count)}};
  // The key's presence is tested, not its value, and the field goes last, after "count".
  if (prefs.HasKey(service_keys::kUserId)) fields.emplace_back("userID", UserId(prefs));
  return fields;
}

// Unlike the ranking request, the posts carry "userID" even when none is stored, so callers ask
// MayPost before sending.
rd::FormFields PostScoreFields(const rd::PrefStore& prefs, int score) {
  return {{"action", "post_score"},
          {"userID", UserId(prefs)},
          {"name", prefs.GetString(service_keys::kUserName)},
          {"authen_type", "fb"},
          {"score", std::to_string(score)}};
}

rd::FormFields PostOnlineModeFields(const rd::PrefStore& prefs, const DataTracking& tracking,
                                    const std::string& topCharacter, int topWeapon) {
  return {{"action", "post_online_mode"},
          {"userID", UserId(prefs)},
          {"total", std::to_string(tracking.total)},
          {"totalwin", std::to_string(tracking.totalWin)},
          {"top_weapon", std::to_string(topWeapon)},
          {"top_character", topCharacter}};
}

rd::FormFields PostSurvivalModeFields(const rd::PrefStore& prefs, const DataTracking& tracking,
                                      const std::string& topCharacter, int topWeapon) {
  return {{"action", "post_survival_mode"},
          {"userID", UserId(prefs)},
          {"maxRound", std::to_string(tracking.maxRound)},
          {"totalSurvival", std::to_string(tracking.totalSurvival)},
          {"top_weapon", std::to_string(topWeapon)},
          {"top_character", topCharacter}};
}

bool MayPost(const rd::PrefStore& prefs, bool socialPlayerKnown) {
  // Either condition is enough, so a stored id lets posts through before this run's login has
  // brought a profile.
  return socialPlayerKnown || prefs.HasKey(service_keys::kUserId);
}

}  // namespace game
