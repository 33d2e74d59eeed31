#pragma once
// Where the profile reports its user properties (current coins, play time, ...) for analytics.
// The analytics front installs its reporter; with none installed the reports go nowhere.
#include <memory>
#include <string>

namespace game {

class UserPropertyReporter {
 public:
  virtual ~UserPropertyReporter() = default;
  virtual void SendUserProperty(const std::string& name, const std::string& value) = 0;

  // The reporter in use (null: none). Installing replaces the previous one.
  static void Install(std::shared_ptr<UserPropertyReporter> reporter);
  static UserPropertyReporter* Installed();
  // Forwards to the installed reporter, if any.
  static void Send(const std::string& name, const std::string& value);
};

}  // namespace game
