#include "engine/render/rig_install.h"

#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/rig_gallery.h"
#include "engine/render/rig_library.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/sprite_atlas.h"

namespace rd {

namespace {

// "skin", "animation" (with "loop"), "wing", "flipX", "speed", "color", "alpha", "orderInLayer",
// "drawInWorld".
void ReadRigRenderer(RigRenderer& r, FieldReader& f) {
  std::string skin, animation;
  bool loop = true;
  f.String("skin", &skin).String("animation", &animation).Bool("loop", &loop).String("wing", &r.wing);
  f.Bool("flipX", &r.flipX).Float("speed", &r.speed, 0, 100).Bool("drawInWorld", &r.drawInWorld);
  f.Color("color", &r.color).Float("alpha", &r.alpha, 0, 1).Int("orderInLayer", &r.orderInLayer);
  if (!skin.empty() && !r.SetSkin(skin)) f.Error("skin", r.error());
  if (!animation.empty() && !r.PlayAnimation(animation, loop)) f.Error("animation", r.error());
}

}  // namespace

bool InstallRigs(const std::string& rigDir) {
  std::vector<std::string> errors;
  bool ok = RigLibrary::Global().LoadFolder(rigDir, &errors);
  std::string sprites = rigDir + "/sprites";
  if (std::filesystem::is_directory(sprites)) ok = SpriteAtlas::Global().LoadFolder(sprites, &errors) && ok;
  for (auto& e : errors) rd::Log(rd::LogLevel::kWarning, "rig", "%s", e.c_str());
  ComponentRegistry::Global().Register<RigRenderer>("RigRenderer", ReadRigRenderer);
  RegisterRigGallery();
  return ok;
}

}  // namespace rd
