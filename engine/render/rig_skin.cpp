/*
 * Builds skins from the bones' default sprites and two colors, one for near parts and one for far;
 * Missing is Plain in magenta.
 */
#include "engine/render/rig_skin.h"

namespace rd {

RigSkin RigSkin::Plain(std::string name, Color color, Color backColor) {
  RigSkin skin;
  skin.name = std::move(name);
  for (RigPart p : RigParts()) {
    const RigBone& bone = BoneOf(p);
    skin.look(p) = {std::string(bone.sprite), bone.back ? backColor : color};
  }
  return skin;
}

RigSkin RigSkin::Missing() {
  return Plain("", Color::Rgb(0xff00ff), Color::Rgb(0xb000b0));
}

}  // namespace rd
