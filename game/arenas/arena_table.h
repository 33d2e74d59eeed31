#pragma once
// Which template each arena number spawns and what the shared scene pieces do for it (clouds,
// sun, the colour strip behind the arena, boundary zones, the camera background). Data:
// assets/arenas/table.json.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace game {

constexpr int kSurvivalArena = -1;
constexpr int kRandomArena = 21;
constexpr int kCalmArena = 22;  // the tutorial's and the menu background's
constexpr int kLastArena = 39;
// One of every hazard and scenery piece, for the gallery, the tests and trying them in a fight
// (--arena 40). Asked for by number only: never drawn, never stepped to in the menus.
constexpr int kTestArena = 40;

struct ArenaRow {
  int number = 0;
  std::string templateName;            // prefab arenas/<templateName>.json
  std::optional<int> background;       // camera picture 0..4; none: left as it is
  bool clouds = false;
  bool sun = false;
  bool moveSun = false;                // by a random (a, b) in [-5, 5]^2 once shown
  bool hideZones = false;              // no boundary zones: the round ends on health only
  bool hideBackground = false;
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
};

}  // namespace game
