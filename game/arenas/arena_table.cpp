#include "game/arenas/arena_table.h"

#include <set>

#include "engine/core/field_reader.h"

namespace game {

namespace {

void ReadRow(rd::FieldReader& r, ArenaRow& row) {
  r.Require("number").Require("template");
  r.Int("number", &row.number, kSurvivalArena, kTestArena).String("template", &row.templateName);
  if (r.Has("background")) {
    int bg = 0;
    r.Int("background", &bg, 0, 4);
    row.background = bg;
  }
  r.Bool("clouds", &row.clouds).Bool("sun", &row.sun).Bool("moveSun", &row.moveSun);
  r.Bool("hideZones", &row.hideZones).Bool("hideBackground", &row.hideBackground);
  r.Object("strip", [&](rd::FieldReader& s) {
    rd::Vec2 v;
    if (s.Has("scale")) row.stripScale = (s.Vec2("scale", &v), v);
    if (s.Has("position")) row.stripPosition = (s.Vec2("position", &v), v);
    s.Finish();
  });
  r.Object("moveZone", [&](rd::FieldReader& z) {
    z.Require("index").Int("index", &row.movedZone, 0, 16).Vec2("offset", &row.movedZoneOffset);
    z.Finish();
  });
}

}  // namespace

bool ArenaTable::Load(const nlohmann::json& doc, std::vector<std::string>* errors) {
  rd::FieldSink sink;
  rd::FieldReader top(doc, "arenas/table.json", "", sink);
  std::vector<ArenaRow> rows;
  std::vector<int> rgb;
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
    if (c.size() == 3)
      strip = rd::Color{c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1};
    else
      top.Error("stripColor", "expected [r, g, b] in 0..255");
  }
  top.Int("stripColorUpTo", &upTo, kSurvivalArena, kLastArena);
  top.Finish();

  std::set<int> seen;
  for (auto& row : rows) {
    if (row.number == kRandomArena) sink.Error("arenas/table.json: 21 is the random request, not an arena");
    if (!seen.insert(row.number).second)
      sink.Error("arenas/table.json: arena " + std::to_string(row.number) + " is listed twice");
  }
  for (int n = kSurvivalArena; n <= kLastArena; ++n)
    if (n != kRandomArena && !seen.count(n))
      sink.Error("arenas/table.json: arena " + std::to_string(n) + " is missing");

  if (errors) errors->insert(errors->end(), sink.errors.begin(), sink.errors.end());
  if (!sink.errors.empty()) return false;
  rows_ = std::move(rows);
  stripColor_ = strip;
  stripColorUpTo_ = upTo;
  return true;
}

const ArenaRow* ArenaTable::Find(int number) const {
  for (auto& row : rows_)
    if (row.number == number) return &row;
  return nullptr;
}

ArenaTable& ArenaTable::Global() {
  static ArenaTable table;
  return table;
}

}  // namespace game
