#pragma once
// Start-up of the preview figures: reads every skin and animation file of the folder (normally
// assets/rigs) into the global rig library, adds the sprites of its sprites/ folder (wings and
// parts made for previews) to the global atlas and registers the "rigs" gallery section. Data
// errors are printed; the good files are still used.
#include <string>

namespace rd {

bool InstallRigs(const std::string& rigDir);

}  // namespace rd
