#pragma once
// The desktop's analytics sink: one JSON object per line, written through at once so a killed
// run keeps every line it logged.
//   {"event":"coin_flow","params":{"action_name":"reward","action_type":"in","value":"50"}}
//   {"user_property":"current_coin","value":"550"}
#include <cstdio>
#include <memory>
#include <string>

#include "game/ads/analytics_sink.h"

namespace game {

class JsonLinesAnalyticsSink final : public AnalyticsSink {
 public:
  // Null when the file cannot be opened for writing (the reason in *error).
  static std::shared_ptr<JsonLinesAnalyticsSink> Open(const std::string& path, std::string* error);
  ~JsonLinesAnalyticsSink() override;

  void LogEvent(const std::string& name, const Orvane::EventParams& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  explicit JsonLinesAnalyticsSink(std::FILE* file) : file_(file) {}
  void WriteLine(const std::string& line);

  std::FILE* file_;
};

}  // namespace game
