#include "engine/core/assets_dir.h"

namespace rd {

std::string AssetsPath(std::string_view relative) {
  std::string path = RAGDUEL_ASSETS_DIR;
  if (!relative.empty()) {
    path += '/';
    path += relative;
  }
  return path;
}

}  // namespace rd
