/*
 * Turns each event or user property into a compact JSON object and appends it to the open file as
 * a line. A sink exists only once its file is open, so the writing methods and the destructor use
 * the handle unchecked.
 */
#include "game/ads/json_lines_analytics_sink.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

namespace game {

std::shared_ptr<JsonLinesAnalyticsSink> JsonLinesAnalyticsSink::Open(const std::string& path, std::string* error) {
  // Mode "w" empties an existing log.
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    if (error) *error = "cannot write the analytics log " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<JsonLinesAnalyticsSink>(new JsonLinesAnalyticsSink(file));
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() { std::fclose(file_); }

void JsonLinesAnalyticsSink::WriteLine(const std::string& line) {
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

void JsonLinesAnalyticsSink::LogEvent(const std::string& name, const Orvane::EventParams& params) {
  nlohmann::ordered_json j;
  j["event"] = name;
  j["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) j["params"][key] = value;
  // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
  WriteLine(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonLinesAnalyticsSink::SetUserProperty(const std::string& name, const std::string& value) {
  nlohmann::ordered_json j;
  j["user_property"] = name;
  j["value"] = value;
  WriteLine(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace game
