#pragma once

#include <string>
#include <string_view>

namespace rd {

// The source tree's assets folder (or a file under it), where the game reads content when no
// --assets folder is given. Only assets_dir.cpp sees the configured path, so every other
// translation unit compiles the same in any checkout and a compiler cache can share it.
std::string AssetsPath(std::string_view relative = {});

}  // namespace rd
