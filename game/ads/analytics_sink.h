#pragma once
// Where the analytics front's events and user properties go. With none installed they go nowhere.
#include <memory>
#include <string>

#include "game/ads/orvane_constant.h"

namespace game {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void LogEvent(const std::string& name, const Orvane::EventParams& params) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  // The sink in use (null: none). Installing replaces the previous one.
  static void Install(std::shared_ptr<AnalyticsSink> sink);
  static AnalyticsSink* Installed();
};

}  // namespace game
