#pragma once
// The object layers the game's code speaks of, named and numbered as assets/physics/layers.json
// names them (that file also says which layers collide). CheckLayerNames holds the two together
// at start-up, so a renumbered layer in the data cannot silently split from the code.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/physics/layer_matrix.h"

namespace game {

enum class Layer : int {
  BlueFighter = 8,
  BlueWeapon = 9,
  Ground = 10,
  RedFighter = 11,
  RedWeapon = 12,
  Terrain = 16,
  BlueWeaponSpecial = 18,
  RedWeaponSpecial = 19,
  Ghost = 20,
};

// The layer number objects carry (rd::GameObject::layer()).
constexpr int LayerNumber(Layer layer) { return static_cast<int>(layer); }
constexpr uint32_t LayerMask(Layer layer) { return rd::LayerBit(LayerNumber(layer)); }

// Each side's weapon layer sits right above its fighter's layer.
static_assert(LayerNumber(Layer::BlueWeapon) == LayerNumber(Layer::BlueFighter) + 1);
static_assert(LayerNumber(Layer::RedWeapon) == LayerNumber(Layer::RedFighter) + 1);

// A number read from an object or a contact, as the game names it (one the enum lacks equals none).
constexpr Layer AsLayer(int number) { return static_cast<Layer>(number); }

// The name layers.json must give each layer of the enum.
std::string_view LayerName(Layer layer);

// One line per layer whose number the matrix names differently; empty when they agree.
std::string CheckLayerNames(const rd::LayerMatrix& matrix);

}  // namespace game
