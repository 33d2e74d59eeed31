#pragma once
// Where the game keeps the player's files (preferences, downloaded pictures).
#include <string>

namespace rd {

// The --data-dir value when given, else $XDG_DATA_HOME/ragduel (only an absolute XDG_DATA_HOME
// counts), else $HOME/.local/share/ragduel; "" when none of them is set. Null means unset.
std::string ResolveDataDir(const std::string& flag, const char* xdgDataHome, const char* home);
// The same from this process's environment (the account's home folder when HOME is unset).
std::string ResolveDataDir(const std::string& flag);
// Creates dir and its parents when missing; false, with the reason in *error, when it cannot be a
// folder.
bool EnsureDirectory(const std::string& dir, std::string* error);
// The preference file of a data folder.
std::string PrefsFilePath(const std::string& dataDir);

}  // namespace rd
