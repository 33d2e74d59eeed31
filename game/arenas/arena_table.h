#pragma once
// Which template each arena number spawns and what the shared scene pieces do for it (clouds,
// sun, the colour strip behind the arena, boundary zones, the camera background). Data:
// assets/arenas/table.json.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace game {

constexpr int kSurvivalArena = -1;
constexpr int kCalmArena = 22;  // the tutorial's and the menu background's
// Stored match configurations, menu buttons and --arena ask for a random arena with this number;
// inside the game that request is an empty std::optional (see ArenaFromCode). It is never a row.
constexpr int kRandomArenaCode = 21;

// The upper bound of every designer field holding an arena number: which numbers exist is the
// table's to say, which `ragduel check` and the round's set-up hold the fields to.
constexpr int kUnboundedArenaNumber = std::numeric_limits<int>::max();

// The arena a stored or typed number asks for: empty for the random request.
std::optional<int> ArenaFromCode(int code);

struct ArenaRow {
  int number = 0;
  std::string templateName;            // prefab arenas/<templateName>.json
  std::optional<int> background;       // camera picture 0..4; none: left as it is
  bool clouds = false;
  bool sun = false;
  bool moveSun = false;                // by a random (a, b) in [-5, 5]^2 once shown
  bool hideZones = false;              // no boundary zones: the round ends on health only
  bool hideBackground = false;
  bool showcase = false;               // asked for by number only (the test arena): never drawn at random
  std::optional<rd::Vec2> stripScale;
  std::optional<rd::Vec2> stripPosition;
  int movedZone = -1;                  // index into the boundary list, -1 for none
  rd::Vec2 movedZoneOffset;            // along the zone's own axes
};

class ArenaTable {
 public:
  // Errors name the row; a table with any error is refused whole.
  bool Load(const nlohmann::json& doc, std::vector<std::string>* errors);

  const ArenaRow* Find(int number) const;
  bool Has(int number) const { return Find(number) != nullptr; }
  // The highest arena number of the table: the rows run from the survival arena up to it.
  int highest() const { return highest_; }
  const std::vector<ArenaRow>& rows() const { return rows_; }
  rd::Color stripColor() const { return stripColor_; }
  // Arenas up to this number get the table's strip colours; later ones keep the scene's.
  int stripColorUpTo() const { return stripColorUpTo_; }

  // The table of the game's assets, loaded by the arena install.
  static ArenaTable& Global();

 private:
  std::vector<ArenaRow> rows_;
  rd::Color stripColor_ = rd::Color::Rgb(0x365f65);
  int stripColorUpTo_ = 31;
  int highest_ = kSurvivalArena;
};

}  // namespace game
