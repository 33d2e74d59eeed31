#include "engine/app/platform.h"

namespace rd {

bool InstallPresentation(World&, const PlatformOptions&) { return true; }

}  // namespace rd
