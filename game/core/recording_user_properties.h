#pragma once
// A reporter that keeps every report in order, for tests and for checking what a screen sends.
#include <string>
#include <utility>
#include <vector>

#include "game/core/user_property_reporter.h"

namespace game {

class RecordingUserProperties final : public UserPropertyReporter {
 public:
  using Report = std::pair<std::string, std::string>;  // name, value

  void SendUserProperty(const std::string& name, const std::string& value) override {
    reports.emplace_back(name, value);
  }

  std::vector<Report> reports;
};

}  // namespace game
