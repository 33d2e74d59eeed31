/*
 * Picks the data folder and makes sure that it exists. The one-argument ResolveDataDir gathers the
 * environment and hands it to the other, whose answer depends on its arguments alone.
 */
#include "engine/services/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace rd {
namespace fs = std::filesystem;

std::string ResolveDataDir(const std::string& flag, const char* xdgDataHome, const char* home) {
  if (!flag.empty()) return flag;
  if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "ragduel").string();
  if (home && home[0] != '\0') return (fs::path(home) / ".local/share/ragduel").string();
  return "";
}

std::string ResolveDataDir(const std::string& flag) {
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') {
    // pw_dir points into storage that a later getpwuid may overwrite, so it is used up before this
    // function returns.
    const passwd* account = getpwuid(getuid());
    home = account ? account->pw_dir : nullptr;
  }
  return ResolveDataDir(flag, std::getenv("XDG_DATA_HOME"), home);
}

bool EnsureDirectory(const std::string& dir, std::string* error) {
  std::error_code made, checked;
  fs::create_directories(dir, made);
  // This check decides, not the result of create_directories, so a folder that already exists
  // counts as success.
  if (fs::is_directory(dir, checked)) return true;
  *error = "cannot make the data folder \"" + dir + "\"" + (made ? ": " + made.message() : ": not a folder");
  return false;
}

std::string PrefsFilePath(const std::string& dataDir) {
  return (fs::path(dataDir) / "prefs.sqlite3").string();
}

}  // namespace rd
