/*
 * Ties the layer numbers in the code to the names in the physics data. The check walks a fixed
 * list of layers, asks the matrix what each number is called and compares that with the name the
 * code expects.
 */
#include "game/core/layer.h"

namespace game {

namespace {

// A layer left out of this list is not compared with the data.
constexpr Layer kNamedLayers[] = {Layer::BlueFighter, Layer::BlueWeapon, Layer::Ground,
                                  Layer::RedFighter,  Layer::RedWeapon,  Layer::Terrain,
                                  Layer::BlueWeaponSpecial, Layer::RedWeaponSpecial, Layer::Ghost};

}  // namespace

std::string_view LayerName(Layer layer) {
  switch (layer) {
    case Layer::BlueFighter: return "BlueFighter";
    case Layer::BlueWeapon: return "BlueWeapon";
    case Layer::Ground: return "Ground";
    case Layer::RedFighter: return "RedFighter";
    case Layer::RedWeapon: return "RedWeapon";
    case Layer::Terrain: return "Terrain";
    case Layer::BlueWeaponSpecial: return "BlueWeaponSpecial";
    case Layer::RedWeaponSpecial: return "RedWeaponSpecial";
    case Layer::Ghost: return "Ghost";
  }
  // Reached by a number the enum lacks, such as AsLayer(5).
  return "";
}

std::string CheckLayerNames(const rd::LayerMatrix& matrix) {
  std::string problems;
  for (Layer layer : kNamedLayers) {
    std::string_view expected = LayerName(layer);
    const std::string& named = matrix.NameOf(LayerNumber(layer));
    if (named == expected) continue;
    // Collected instead of returned at once, so one start-up reports each mismatch.
    problems += "physics/layers.json: /names/" + std::to_string(LayerNumber(layer)) + ": the game's layer " +
                std::string(expected) + " is named \"" + named + "\"\n";
  }
  return problems;
}

}  // namespace game
