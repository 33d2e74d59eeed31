#pragma once
// Every vector sprite by name, read from JSON files:
//
//   {"sprites": {"head": {"size": [0.6, 0.6], "pivot": [0.5, 0.5], "shapes": [
//       {"type": "circle", "center": [0, 0], "radius": 0.28, "fill": "#ffffff",
//        "outline": {"width": 0.05, "color": "#101010"}},
//       {"type": "polygon", "points": [[0, 0], [1, 0], [0, 1]],
//        "fill": {"from": [0, 0], "to": [0, 1], "colors": ["#ff0000", "#0000ff"]}},
//       {"type": "capsule", "a": [0, 0], "b": [0, 1], "radius": 0.1, "fill": "#ffffff"},
//       {"type": "polyline", "points": [[0, 0], [1, 1]], "width": 0.05, "color": "#000000"},
//       {"type": "rect", "center": [0, 0], "size": [1, 0.5], "radius": 0.1, "fill": "#ffffff"}]}}}
//
// A file with any error adds none of its sprites, so a half-read drawing never shows.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/file_stamp.h"
#include "engine/render/sprite.h"

namespace rd {

class SpriteAtlas {
 public:
  // Errors name the file and the place in it. A name another file already defined is an error;
  // loading the same file again replaces its sprites (LoadFile skips a file it read before that
  // has not changed since).
  bool LoadJson(const nlohmann::json& doc, const std::string& file, std::vector<std::string>* errors);
  bool LoadFile(const std::string& path, std::vector<std::string>* errors);
  // Every *.json file in the folder, in name order; true when all loaded.
  bool LoadFolder(const std::string& dir, std::vector<std::string>* errors);

  void Add(Sprite sprite);  // replaces one of the same name
  const Sprite* Find(std::string_view name) const;
  std::vector<std::string> names() const;
  size_t size() const { return sprites_.size(); }

  // Grows whenever any atlas adds or replaces a sprite, so drawings kept of sprites can tell
  // they may be stale.
  static uint64_t changes() { return changes_; }

  // The atlas the sprite renderers use; the render install fills it from assets/sprites.
  static SpriteAtlas& Global();

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, std::string, std::less<>> fileOf_;  // sprite name -> the file defining it
  LoadedFiles loaded_;
  static uint64_t changes_;
};

}  // namespace rd
