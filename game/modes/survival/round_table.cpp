/*
 * Reads the round table, one row per line, and works out the wave a round spawns. ParseRoundTable
 * refuses the whole text at its first bad row, so a table it returns has at least one row, and
 * each row can pay for one enemy of each of its levels. ParseRow and WaveOfRound must share
 * LevelStrength for that to hold.
 */
#include "game/modes/survival/round_table.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<int> WholeNumber(std::string_view s) {
  s = Trim(s);
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end check refuses trailing text, so "3x" gives nothing, as do an empty field and a number
  // too big for int.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// One line's row, or the reason it is refused.
std::optional<CustomMap> ParseRow(std::string_view line, int templateCount, std::string& why) {
  size_t comma = line.find(',');
  std::optional<int> levels = comma == std::string_view::npos ? std::nullopt : WholeNumber(line.substr(0, comma));
  std::optional<int> strength = levels ? WholeNumber(line.substr(comma + 1)) : std::nullopt;
  if (!levels || !strength) {
    why = "expected \"numberAI,SumAttackRound\", got \"" + std::string(line) + "\"";
    return std::nullopt;
  }
  if (*levels < 1 || *levels > templateCount) {
    why = "numberAI " + std::to_string(*levels) + " is outside 1.." + std::to_string(templateCount) +
          " (the enemy templates there are)";
    return std::nullopt;
  }
  if (*strength < LevelStrength(*levels)) {
    why = "SumAttackRound " + std::to_string(*strength) + " is below " + std::to_string(LevelStrength(*levels)) +
          ", one enemy of each of the " + std::to_string(*levels) + " levels: the round would spawn nobody";
    return std::nullopt;
  }
  return CustomMap{*levels, *strength};
}

}  // namespace

// A level L enemy costs L, so one of each of 3 levels costs 1 + 2 + 3 = 3 * 4 / 2 = 6.
int LevelStrength(int levels) { return levels * (levels + 1) / 2; }

std::optional<std::vector<CustomMap>> ParseRoundTable(std::string_view text, int templateCount, std::string* error) {
  std::vector<CustomMap> rows;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank lines count too, so the number in an error matches the line in the text.
    ++lineNumber;
    if (line.empty()) continue;  // a trailing newline or a spacing line
    std::string why;
    std::optional<CustomMap> row = ParseRow(line, templateCount, why);
    if (!row) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    }
    rows.push_back(*row);
  }
  if (rows.empty()) {
    if (error) *error = "the round table has no rounds";
    return std::nullopt;
  }
  return rows;
}

RoundWave WaveOfRound(const std::vector<CustomMap>& table, int round) {
  if (table.empty() || round < 1) return {};
  // Rounds past the end repeat the last row: with 5 rows, round 8 takes index min(8, 5) - 1 = 4.
  const CustomMap& row = table[std::min<size_t>(round, table.size()) - 1];
  int levels = std::max(row.numberAI, 0);
  int cost = LevelStrength(levels);
  // Whole division, so leftover strength is lost: 3 levels cost 6, and a strength of 14 gives 2
  // enemies per level.
  return {levels, cost > 0 ? row.SumAttackRound / cost : 0};
}

}  // namespace game
