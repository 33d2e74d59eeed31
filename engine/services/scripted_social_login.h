#pragma once
// The social login of tests (and the default of a fresh world): it answers as the test scripts
// it, and remembers what it was asked. It becomes ready after `initCallsNeeded` initialisations
// (a slow service), logs in, cancels or fails as `outcome` says, and answers the profile with
// `profile` or with `profileError`.
#include "engine/services/social_login.h"

namespace rd {

class ScriptedSocialLogin final : public SocialLogin {
 public:
  enum class Outcome { kAccept, kCancel, kFail };

  int initCallsNeeded = 1;
  Outcome outcome = Outcome::kAccept;
  bool loggedIn = false;  // a token kept from an earlier run counts as logged in
  std::string userId = "scripted-user";
  nlohmann::json profile = {{"id", "scripted-user"}, {"name", "Scripted Player"}};
  std::string profileError;

  void Init(InitDone done = {}) override;
  bool IsInitialized() const override { return initCalls_ >= initCallsNeeded; }
  bool IsLoggedIn() const override { return loggedIn; }
  void ActivateApp() override { ++activations_; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) override;
  void RequestProfile(const std::string& path, ProfileDone done) override;
  std::string AccessTokenUserId() const override { return loggedIn ? userId : ""; }

  int initCalls() const { return initCalls_; }
  int activations() const { return activations_; }
  const std::vector<std::vector<std::string>>& loginRequests() const { return loginRequests_; }
  const std::vector<std::string>& profileRequests() const { return profileRequests_; }

 private:
  int initCalls_ = 0;
  int activations_ = 0;
  std::vector<std::vector<std::string>> loginRequests_;
  std::vector<std::string> profileRequests_;
};

}  // namespace rd
