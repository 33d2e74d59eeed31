/*
 * Reads the arena table from JSON, checks it as a whole and answers lookups by number. Load parses
 * into local values and gathers the field readers' problems and its own number checks in one sink.
 * Members are written only when that sink is empty, so a refused document leaves the earlier table
 * in force. Find scans the stored rows; a pointer it returns is good only until the next
 * successful Load replaces them.
 */
#include "game/arenas/arena_table.h"

#include <set>

#include "engine/core/field_reader.h"

namespace game {

namespace {

void ReadRow(rd::FieldReader& r, ArenaRow& row) {
  r.Require("number").Require("template");
  r.Int("number", &row.number, kSurvivalArena, kUnboundedArenaNumber).String("template", &row.templateName);
  if (r.Has("background")) {
    int bg = 0;
    r.Int("background", &bg, 0, 4);
    row.background = bg;
  }
  r.Bool("clouds", &row.clouds).Bool("sun", &row.sun).Bool("moveSun", &row.moveSun);
  r.Bool("hideZones", &row.hideZones).Bool("hideBackground", &row.hideBackground).Bool("showcase", &row.showcase);
  r.Object("strip", [&](rd::FieldReader& s) {
    rd::Vec2 v;
    // The comma expression fills v first and then yields it, so the optional is set only when its
    // key is present.
    if (s.Has("scale")) row.stripScale = (s.Vec2("scale", &v), v);
    if (s.Has("position")) row.stripPosition = (s.Vec2("position", &v), v);
    s.Finish();
  });
  // Without this object movedZone keeps its -1; with it, an index is required.
  r.Object("moveZone", [&](rd::FieldReader& z) {
    z.Require("index").Int("index", &row.movedZone, 0, 16).Vec2("offset", &row.movedZoneOffset);
    z.Finish();
  });
}

// One line per run of missing numbers, so a mistyped 400 for 40 is one problem, not hundreds.
void ReportGaps(const std::set<int>& numbers, rd::FieldSink& sink) {
  auto report = [&sink](long from, long to) {  // long: the gap below INT_MAX must not overflow
    // Trimming both ends hides a gap made of the random code alone: 21..21 becomes 22..20, which
    // is empty and goes unreported.
    if (from == kRandomArenaCode) ++from;
    if (to == kRandomArenaCode) --to;
    if (from > to) return;
    std::string run = from == to ? "arena " + std::to_string(from) + " is" :
                                   "arenas " + std::to_string(from) + ".." + std::to_string(to) + " are";
    sink.Error("arenas/table.json: /rows: " + run + " missing");
  };
  // The set iterates in ascending order, and expected is the lowest number not yet accounted for.
  // With rows -1, 0, 1 and 4, reaching 4 while expecting 2 reports 2..3.
  long expected = kSurvivalArena;
  for (int n : numbers) {
    if (n > expected) report(expected, n - 1L);
    expected = n + 1L;
  }
  // With no numbers the loop never runs, so this is what makes an empty table an error.
  if (numbers.empty()) report(kSurvivalArena, kSurvivalArena);
}

}  // namespace

bool ArenaTable::Load(const nlohmann::json& doc, std::vector<std::string>* errors) {
  rd::FieldSink sink;
  rd::FieldReader top(doc, "arenas/table.json", "", sink);
  std::vector<ArenaRow> rows;
  std::vector<int> rgb;
  // Starts from the current colour because the local is written back on success even when the
  // document gives none.
  rd::Color strip = stripColor_;
  int upTo = stripColorUpTo_;
  top.Require("rows").List("rows", [&](rd::FieldReader& r, size_t) {
    ArenaRow row;
    ReadRow(r, row);
    r.Finish();
    rows.push_back(row);
  });
  if (top.Has("stripColor")) {
    std::vector<float> c;
    top.FloatList("stripColor", &c);
    // Channels are 0..255 in the document and 0..1 in the colour, so 51 becomes 0.2; alpha is
    // fixed at 1.
    if (c.size() == 3)
      strip = rd::Color{c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1};
    else
      top.Error("stripColor", "expected [r, g, b] in 0..255");
  }
  top.Int("stripColorUpTo", &upTo, kSurvivalArena, kUnboundedArenaNumber);
  top.Finish();

  // The rows themselves say how far the arenas go; between the survival arena and the highest
  // number none may be left out, so a typo in a number shows up as a gap instead of a lost arena.
  std::set<int> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string where = "arenas/table.json: /rows/" + std::to_string(i) + "/number: ";
    // A row with the random code is kept out of the set, so it cannot count as the highest arena.
    if (rows[i].number == kRandomArenaCode)
      sink.Error(where + std::to_string(kRandomArenaCode) + " is the random request, not an arena");
    else if (!seen.insert(rows[i].number).second)
      sink.Error(where + "arena " + std::to_string(rows[i].number) + " is listed twice");
  }
  // An empty set has no last element to read, hence the fallback.
  int highest = seen.empty() ? kSurvivalArena : *seen.rbegin();
  ReportGaps(seen, sink);
  if (upTo > highest)
    sink.Error("arenas/table.json: /stripColorUpTo: " + std::to_string(upTo) + " is above the highest arena " +
               std::to_string(highest));

  // Errors are appended, so the caller's earlier entries stay; the list may be null.
  if (errors) errors->insert(errors->end(), sink.errors.begin(), sink.errors.end());
  if (!sink.errors.empty()) return false;
  rows_ = std::move(rows);
  stripColor_ = strip;
  stripColorUpTo_ = upTo;
  highest_ = highest;
  return true;
}

// Null means no such row. That includes the random code, since Load refuses a row carrying it.
const ArenaRow* ArenaTable::Find(int number) const {
  for (auto& row : rows_)
    if (row.number == number) return &row;
  return nullptr;
}

// Other codes pass through unchanged and unchecked, so the caller still has to look the number up.
std::optional<int> ArenaFromCode(int code) {
  if (code == kRandomArenaCode) return std::nullopt;
  return code;
}

// Built on the first call with no rows, so Find returns null until a Load succeeds.
ArenaTable& ArenaTable::Global() {
  static ArenaTable table;
  return table;
}

}  // namespace game
