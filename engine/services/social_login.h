#pragma once
// The social login a phone offers (a third party's sign-in): initialise it, ask whether it is
// ready and whether a player is logged in, report the app's activation, log in with read
// permissions, request the player's profile, and read the user id of the access token. Every
// callback runs on the game loop, from DeliverFinished (called once a frame by the services),
// never from inside the call that asked for it.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rd {

struct SocialLoginResult {
  bool loggedIn = false;
  bool cancelled = false;  // the player said no
  std::string error;       // why it failed, when it did not only cancel
};

struct SocialProfileResult {
  std::string error;      // empty when the profile came
  nlohmann::json fields;  // the result dictionary: "id", "name", "email", "picture"
  bool ok() const { return error.empty(); }
};

class SocialLogin {
 public:
  using InitDone = std::function<void()>;
  using LoginDone = std::function<void(const SocialLoginResult&)>;
  using ProfileDone = std::function<void(const SocialProfileResult&)>;
  virtual ~SocialLogin() = default;

  virtual void Init(InitDone done = {}) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) = 0;
  // `path` is the profile query ("/me?fields=id,name,...").
  virtual void RequestProfile(const std::string& path, ProfileDone done) = 0;
  // "" while nobody is logged in.
  virtual std::string AccessTokenUserId() const = 0;

  // Runs the callbacks that became due since the last call, on the caller's thread.
  void DeliverFinished();

 protected:
  // Queues a callback for the next DeliverFinished.
  void Later(std::function<void()> fn) { due_.push_back(std::move(fn)); }

 private:
  std::vector<std::function<void()>> due_;
};

}  // namespace rd
