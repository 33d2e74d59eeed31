/*
 * Login and profile results are settled at the moment of the call from the scripted fields, then
 * passed to Later, so changing a field afterwards does not alter an answer already queued.
 */
#include "engine/services/scripted_social_login.h"

namespace rd {

void ScriptedSocialLogin::Init(InitDone done) {
  ++initCalls_;
  if (done) Later(std::move(done));
}

void ScriptedSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) {
  loginRequests_.push_back(permissions);
  SocialLoginResult result;
  // Cancelling or failing leaves the flag as it was: someone already logged in gets loggedIn true
  // together with the cancelled mark or the error.
  if (outcome == Outcome::kAccept) loggedIn = true;
  result.loggedIn = loggedIn;
  result.cancelled = outcome == Outcome::kCancel;
  if (outcome == Outcome::kFail) result.error = "scripted failure";
  if (done) Later([done = std::move(done), result] { done(result); });
}

void ScriptedSocialLogin::RequestProfile(const std::string& path, ProfileDone done) {
  profileRequests_.push_back(path);
  SocialProfileResult result;
  if (!loggedIn) result.error = "not logged in";
  else if (!profileError.empty()) result.error = profileError;
  else result.fields = profile;
  if (done) Later([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace rd
