/*
 * Keeps the one installed sink in a function-local static, created on first use and owned through
 * a shared pointer.
 */
#include "game/ads/analytics_sink.h"

namespace game {

namespace {
std::shared_ptr<AnalyticsSink>& Slot() {
  static std::shared_ptr<AnalyticsSink> sink;
  return sink;
}
}  // namespace

void AnalyticsSink::Install(std::shared_ptr<AnalyticsSink> sink) { Slot() = std::move(sink); }
AnalyticsSink* AnalyticsSink::Installed() { return Slot().get(); }

}  // namespace game
