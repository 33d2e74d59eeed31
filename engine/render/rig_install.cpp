/*
 * Collects the errors of both loads in one list, logs them as warnings and registers the gallery
 * whether or not the loads succeeded.
 */
#include "engine/render/rig_install.h"

#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/rig_gallery.h"
#include "engine/render/rig_library.h"
#include "engine/render/sprite_atlas.h"

namespace rd {

bool InstallRigs(const std::string& rigDir) {
  std::vector<std::string> errors;
  bool ok = RigLibrary::Global().LoadFolder(rigDir, &errors);
  std::string sprites = rigDir + "/sprites";
  // The load stands before ok in the condition, so a bad skin file does not keep the sprites from
  // loading. A folder without sprites is no failure.
  if (std::filesystem::is_directory(sprites)) ok = SpriteAtlas::Global().LoadFolder(sprites, &errors) && ok;
  for (auto& e : errors) rd::Log(rd::LogLevel::kWarning, "rig", "%s", e.c_str());
  RegisterRigGallery();
  return ok;
}

}  // namespace rd
