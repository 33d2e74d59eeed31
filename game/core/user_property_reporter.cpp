/*
 * Keeps one reporter for the whole process in a function-local static, built on first use, so
 * installing or sending during static initialisation finds a constructed slot.
 */
#include "game/core/user_property_reporter.h"

namespace game {

namespace {
std::shared_ptr<UserPropertyReporter>& Slot() {
  static std::shared_ptr<UserPropertyReporter> reporter;
  return reporter;
}
}  // namespace

void UserPropertyReporter::Install(std::shared_ptr<UserPropertyReporter> reporter) {
  Slot() = std::move(reporter);
}

UserPropertyReporter* UserPropertyReporter::Installed() { return Slot().get(); }

void UserPropertyReporter::Send(const std::string& name, const std::string& value) {
  if (auto* reporter = Installed()) reporter->SendUserProperty(name, value);
}

}  // namespace game
