#include "engine/core/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace rd {

namespace {

// Everything but the debug trace shows by default, so a run without --log-level says what it always
// said.
std::atomic<LogLevel> g_level{LogLevel::kInfo};

// One write a line, so lines from the audio thread or a worker never interleave mid-line. A message
// that already ends its line (an error text of several lines) gets no empty line after it.
void Write(std::string_view area, std::string message) {
  while (!message.empty() && message.back() == '\n') message.pop_back();
  std::string line = std::string(area) + ": " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  if (name == "error") return LogLevel::kError;
  if (name == "warning") return LogLevel::kWarning;
  if (name == "info") return LogLevel::kInfo;
  if (name == "debug") return LogLevel::kDebug;
  return std::nullopt;
}

void SetLogLevel(LogLevel level) { g_level = level; }
LogLevel CurrentLogLevel() { return g_level; }
bool LogShows(LogLevel level) { return level <= g_level.load(); }

void Log(LogLevel level, std::string_view area, const char* format, ...) {
  if (!LogShows(level)) return;
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string message(size > 0 ? size_t(size) : 0, '\0');
  if (size > 0) std::vsnprintf(message.data(), message.size() + 1, format, again);
  va_end(again);
  Write(area, std::move(message));
}

void LogWithDetails(LogLevel level, std::string_view area, const std::string& headline,
                    const std::vector<std::string>& details) {
  if (!LogShows(level)) return;
  std::string message = headline;
  for (const std::string& detail : details) message += "\n  " + detail;
  Write(area, std::move(message));
}

void WarnOnce(std::string_view area, const std::string& message) {
  static std::mutex guard;
  static std::set<std::string> said;
  {
    std::lock_guard lock(guard);
    if (!said.insert(std::string(area) + "\n" + message).second) return;
  }
  Log(LogLevel::kWarning, area, "%s", message.c_str());
}

}  // namespace rd
