#include "engine/app/platform.h"

namespace rd {

bool InstallServices(World&, const PlatformOptions&) { return true; }

}  // namespace rd
