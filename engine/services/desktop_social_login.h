#pragma once
// The desktop's social login, honest and local: there is no third party to sign in with, so the
// player agrees, once, to sign in on this computer under a name (the operating system's user name
// by default). The agreement makes a random id, kept with the name in identity.json in the data
// folder; later runs are logged in by that file alone. The profile is built here: the id, the
// name, no e-mail, and a picture from the web service's avatar address when there is a service.
#include <optional>

#include "engine/services/social_login.h"

namespace rd {

class DesktopSocialLogin final : public SocialLogin {
 public:
  // Asks the player whether to sign in as `name`; `answer` gets the choice (on the game loop).
  using ConsentAsker = std::function<void(const std::string& name, std::function<void(bool accepted)> answer)>;

  struct Settings {
    std::string dataDir;       // where identity.json lives; "" keeps it for this run only
    bool persist = true;       // false: a read-only run writes no file
    std::string defaultName;   // offered in the consent
    std::string acceptedName;  // --social-user: accepted at once, no question asked
    std::string serviceUrl;    // the web service, for the avatar address ("" for none)
  };

  static constexpr const char* kIdentityFile = "identity.json";

  explicit DesktopSocialLogin(Settings settings) : settings_(std::move(settings)) {}
  // The game's consent popup; without one a login that needs consent is cancelled.
  void SetConsentAsker(ConsentAsker asker) { asker_ = std::move(asker); }

  void Init(InitDone done = {}) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return identity_.has_value(); }
  void ActivateApp() override {}
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) override;
  void RequestProfile(const std::string& path, ProfileDone done) override;
  std::string AccessTokenUserId() const override { return identity_ ? identity_->id : ""; }

  // The avatar address of an id under a service address ("" without a service).
  static std::string AvatarAddress(const std::string& serviceUrl, const std::string& id);

 private:
  struct Identity {
    std::string id, name;
  };
  std::string IdentityPath() const;
  void ReadIdentity();
  void SignIn(const std::string& name);
  void WriteIdentity();

  Settings settings_;
  ConsentAsker asker_;
  bool initialized_ = false;
  std::optional<Identity> identity_;
  bool unreadableFile_ = false;  // an identity.json we could not read: moved aside, never overwritten
};

// The name the operating system knows the player by ("Player" when it knows none).
std::string SystemUserName();
// True for a name the login may use: 1 to 64 bytes of UTF-8 without control characters.
bool IsSocialName(const std::string& name);

}  // namespace rd
