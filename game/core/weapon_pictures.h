#pragma once
// Each weapon's picture and how it sits in a square tile (catalogue/weapon_pictures.json): the
// collection frames its drawings by hand, and the other screens that show a weapon (the gift
// panel, the ranking boards) frame them the same way.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rd {
class Resources;
}

namespace game {

struct WeaponPicture {
  std::string sprite;
  rd::Vec2 center{0, 0};  // in tile sides from the tile's centre, y down as the interface lays out
  rd::Vec2 size{1, 1};    // in tile sides
};

constexpr const char* kWeaponPicturesPath = "catalogue/weapon_pictures.json";

// In weapon order; empty (with a warning) when the file is missing or not a list of pictures.
std::vector<WeaponPicture> LoadWeaponPictures(const rd::Resources& resources);

}  // namespace game
