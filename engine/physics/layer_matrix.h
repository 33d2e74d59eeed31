#pragma once
// Which of the 32 object layers collide with which. Every pair collides unless the data says
// otherwise; the table is symmetric.
//
// Data form (assets/physics/layers.json):
//   { "names":  { "8": "BlueFighter", "10": "Ground" },
//     "ignore": [ ["BlueFighter", "BlueWeapon"], [20, 20] ] }
// A layer is given by its number or its name.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rd {

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

class LayerMatrix {
 public:
  LayerMatrix();  // every layer collides with every layer

  // Null with *error set (naming the problem) when the text is not a valid table.
  static std::optional<LayerMatrix> Parse(std::string_view json, std::string* error);
  static std::optional<LayerMatrix> Load(const std::string& path, std::string* error);

  bool Collides(int a, int b) const;
  void Set(int a, int b, bool collide);
  // The layers that layer collides with, one bit each.
  uint32_t CollisionMask(int layer) const;

  // -1 for an unknown name.
  int LayerOf(std::string_view name) const;
  const std::string& NameOf(int layer) const;

 private:
  std::array<uint32_t, kLayerCount> masks_;
  std::array<std::string, kLayerCount> names_;
};

}  // namespace rd
