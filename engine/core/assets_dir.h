#pragma once
// Where the game's content (the assets/ folder) is found at run time. No path is compiled in: the
// folder is the one given by --assets, else the first found beside the running program, walking up
// from its folder: <dir>/assets (a build folder, which links to its checkout's assets) or
// <dir>/share/ragduel/assets (an installed copy: <prefix>/bin/ragduel finds <prefix>/share/...).
#include <string>
#include <string_view>

namespace rd {

// The assets folder, or a file under it ("" relative: the folder itself). Before any folder was
// found it is "assets" relative to the working folder, so a failed lookup reports a clear path.
std::string AssetsPath(std::string_view relative = {});

// Sets the assets folder (from --assets); an empty dir searches beside the program again.
void SetAssetsRoot(std::string dir);

// True when a folder holding the game's content (its catalogue) was found or set.
bool AssetsFound();

// The folder a search from start would pick ("" when none holds the content). Exposed for tests.
std::string FindAssetsFrom(const std::string& start);

}  // namespace rd
