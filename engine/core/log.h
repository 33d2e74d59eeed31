#pragma once
// The program's one log: every notice, warning and error goes through Log, one line each on
// stderr, shaped "<area>: <message>". The level (--log-level) hides the lines below it; what a
// command prints as its result (a sim table, the problems `check` finds) is output, not log.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rd {

// From most to least important; a level shows itself and everything above it.
// kDebug lines (a move's trace, said every use) show only when asked for.
enum class LogLevel { kError, kWarning, kInfo, kDebug };

// The names the command line takes: "error", "warning", "info", "debug".
std::optional<LogLevel> ParseLogLevel(std::string_view name);
void SetLogLevel(LogLevel level);
LogLevel CurrentLogLevel();
bool LogShows(LogLevel level);

// One line "<area>: <message>"; the area names who speaks ("ragduel", "render", "rig", ...).
void Log(LogLevel level, std::string_view area, const char* format, ...) __attribute__((format(printf, 3, 4)));

// A headline and its details, one a line indented under it ("the menu scene did not load:" and
// each error of its prefab), written at once so no other line cuts in.
void LogWithDetails(LogLevel level, std::string_view area, const std::string& headline,
                    const std::vector<std::string>& details);

// A warning about data, said once however often the data is read or drawn: a typo in a prefab is
// seen without flooding the log every frame.
void WarnOnce(std::string_view area, const std::string& message);

}  // namespace rd
