/*
 * Finds the assets folder by climbing from the running program's folder and builds paths under it.
 * The first AssetsPath or AssetsFound call runs the search and keeps the result, even the plain
 * "assets" fallback, until SetAssetsRoot replaces or clears it. The stored root has no lock around
 * it.
 */
#include "engine/core/assets_dir.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace rd {

namespace fs = std::filesystem;

namespace {

// A folder counts as the game's content when it holds the catalogue, not merely any "assets".
bool HoldsContent(const fs::path& dir) {
  // The error_code overload makes a missing or unreadable path count as false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(dir / "catalogue" / "catalogue.json", ec);
}

std::string ProgramFolder() {
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, the empty result makes FindAssetsFrom give
  // up at once.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::optional<std::string>& Root() {
  static std::optional<std::string> root;
  return root;
}

const std::string& Resolved() {
  auto& root = Root();
  if (!root) {
    std::string found = FindAssetsFrom(ProgramFolder());
    root = found.empty() ? std::string("assets") : found;
  }
  return *root;
}

}  // namespace

std::string FindAssetsFrom(const std::string& start) {
  if (start.empty()) return {};
  std::error_code ec;
  // Resolving links and ".." first means each parent_path step climbs a real folder.
  fs::path dir = fs::weakly_canonical(start, ec);
  if (ec) dir = start;
  for (;;) {
    for (const fs::path& candidate : {dir / "assets", dir / "share" / "ragduel" / "assets"})
      if (HoldsContent(candidate)) return fs::canonical(candidate, ec).string();
    // The root folder is its own parent, which ends the climb.
    if (!dir.has_parent_path() || dir.parent_path() == dir) return {};
    dir = dir.parent_path();
  }
}

std::string AssetsPath(std::string_view relative) {
  std::string path = Resolved();
  if (!relative.empty()) {
    path += '/';
    path += relative;
  }
  return path;
}

void SetAssetsRoot(std::string dir) {
  if (dir.empty())
    Root().reset();
  else
    Root() = std::move(dir);
}

bool AssetsFound() { return HoldsContent(Resolved()); }

}  // namespace rd
