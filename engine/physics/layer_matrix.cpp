/*
 * Keeps one 32-bit mask per layer and fills the table from JSON. Load reads a file and hands the
 * text to Parse, which starts with every pair colliding, reads the names, then clears the bits of
 * the ignored pairs. The first problem ends the parse with nothing returned, so a caller never
 * gets a half-read table. Lookups check the layer number before indexing the arrays.
 */
#include "engine/physics/layer_matrix.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace rd {

namespace {

// NameOf returns a reference, so its answer for a bad layer must outlive the call.
const std::string kNoName;

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// A layer given as a number or a name; -1 if it is neither.
int ReadLayer(const nlohmann::json& v, const LayerMatrix& m) {
  if (v.is_number_integer()) {
    int n = v.get<int>();
    return n >= 0 && n < kLayerCount ? n : -1;
  }
  if (v.is_string()) return m.LayerOf(v.get<std::string>());
  return -1;
}

bool ReadNames(const nlohmann::json& names, std::array<std::string, kLayerCount>& out, std::string* error) {
  if (!names.is_object()) return Fail(error, "\"names\" must be an object of layer number to name");
  for (auto& [key, value] : names.items()) {
    int n = -1;
    try {
      size_t used = 0;
      n = std::stoi(key, &used);
      // stoi stops at the first character it cannot use: "8x" gives 8 with 1 of 2 characters used,
      // and is refused. Text it cannot convert at all throws and leaves n at -1.
      if (used != key.size()) n = -1;
    } catch (const std::exception&) {
    }
    if (n < 0 || n >= kLayerCount) return Fail(error, "\"names\": \"" + key + "\" is not a layer number 0-31");
    if (!value.is_string() || value.get<std::string>().empty())
      return Fail(error, "\"names\": layer " + key + " needs a non-empty name");
    out[n] = value.get<std::string>();
  }
  return true;
}

}  // namespace

LayerMatrix::LayerMatrix() { masks_.fill(kAllLayers); }

std::optional<LayerMatrix> LayerMatrix::Parse(std::string_view text, std::string* error) {
  // With exceptions off, bad JSON comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Fail(error, "layer table is not a JSON object");
    return std::nullopt;
  }
  LayerMatrix m;
  for (auto& [key, value] : doc.items())
    if (key != "names" && key != "ignore") {
      Fail(error, "unknown key \"" + key + "\" in layer table");
      return std::nullopt;
    }
  // Names come first because ReadLayer looks up the names used in "ignore" in m.
  if (doc.contains("names") && !ReadNames(doc["names"], m.names_, error)) return std::nullopt;
  if (!doc.contains("ignore")) return m;
  const auto& ignore = doc["ignore"];
  if (!ignore.is_array()) {
    Fail(error, "\"ignore\" must be a list of layer pairs");
    return std::nullopt;
  }
  for (size_t i = 0; i < ignore.size(); ++i) {
    const auto& pair = ignore[i];
    std::string where = "\"ignore\"[" + std::to_string(i) + "]";
    if (!pair.is_array() || pair.size() != 2) {
      Fail(error, where + " must be a pair of layers");
      return std::nullopt;
    }
    int a = ReadLayer(pair[0], m), b = ReadLayer(pair[1], m);
    if (a < 0 || b < 0) {
      Fail(error, where + ": unknown layer " + (a < 0 ? pair[0] : pair[1]).dump());
      return std::nullopt;
    }
    m.Set(a, b, false);
  }
  return m;
}

std::optional<LayerMatrix> LayerMatrix::Load(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    Fail(error, path + ": cannot be read");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Collected apart from *error, which may be null, so that the path can be put in front.
  std::string problem;
  auto m = Parse(text.str(), &problem);
  if (!m) Fail(error, path + ": " + problem);
  return m;
}

// A layer out of range on either side yields an empty mask or bit, so it collides with nothing.
bool LayerMatrix::Collides(int a, int b) const { return (CollisionMask(a) & LayerBit(b)) != 0; }

void LayerMatrix::Set(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  if (collide) {
    masks_[a] |= LayerBit(b);
    masks_[b] |= LayerBit(a);
  } else {
    // Both rows change to keep the table symmetric: for 8 and 10, masks_[8] loses bit 10 and
    // masks_[10] loses bit 8. A layer paired with itself just clears the same bit twice.
    masks_[a] &= ~LayerBit(b);
    masks_[b] &= ~LayerBit(a);
  }
}

uint32_t LayerMatrix::CollisionMask(int layer) const {
  return layer >= 0 && layer < kLayerCount ? masks_[layer] : 0u;
}

int LayerMatrix::LayerOf(std::string_view name) const {
  // Unnamed layers never match, and the lowest number wins when two layers share a name.
  for (int i = 0; i < kLayerCount; ++i)
    if (!names_[i].empty() && names_[i] == name) return i;
  return -1;
}

const std::string& LayerMatrix::NameOf(int layer) const {
  return layer >= 0 && layer < kLayerCount ? names_[layer] : kNoName;
}

}  // namespace rd
