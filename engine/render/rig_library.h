#pragma once
// The preview figures' skins and animations by name, read from JSON files:
//
//   {"skins": {"blue": {"color": "#1f4fbf", "backColor": "#17398a",
//                       "parts": {"head": {"sprite": "head_captain", "color": "#ffffff"}}}},
//    "animations": {"wave": {"length": 1.2, "end": "idle", "keys": [
//       {"t": 0, "ease": "inOutSine", "angles": {"upperArmFront": 150}, "offsets": {"root": [0, 0.05]}},
//       {"t": 0.6, "angles": {"forearmFront": 40}}]}}}
//
// A key's angles and offsets are turns and shifts from the rest pose; a part a key leaves out
// keeps the value of the key before (or rest, on the first key). backColor (the far limbs)
// defaults to a darker color. "end" is "hold" (keep the last pose) or "idle" (go back to the
// "idle" animation) for animations played once. An animation may hold a sprite in the front hand:
// "held": {"sprite": "weapon_sword", "offset": [0, 0], "angle": 90, "length": 1.1} (see RigHeldItem).
// A file with any error adds nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/file_stamp.h"
#include "engine/render/rig_animation.h"
#include "engine/render/rig_skin.h"

namespace rd {

class RigLibrary {
 public:
  // Errors name the file and the JSON pointer of the value. A name another file already
  // defined is an error; loading the same file again replaces what it defined.
  bool LoadJson(const nlohmann::json& doc, const std::string& file, std::vector<std::string>* errors);
  bool LoadFile(const std::string& path, std::vector<std::string>* errors);
  // Every *.json file in the folder, in name order; true when all loaded.
  bool LoadFolder(const std::string& dir, std::vector<std::string>* errors);

  const RigSkin* FindSkin(std::string_view name) const;
  const RigAnimation* FindAnimation(std::string_view name) const;
  std::vector<std::string> skinNames() const;
  std::vector<std::string> animationNames() const;

  // The library rig renderers use unless given another; the rig install fills it.
  static RigLibrary& Global();

 private:
  template <class T>
  struct Entry {
    T value;
    std::string file;
  };
  std::map<std::string, Entry<RigSkin>, std::less<>> skins_;
  std::map<std::string, Entry<RigAnimation>, std::less<>> animations_;
  LoadedFiles loaded_;
};

}  // namespace rd
