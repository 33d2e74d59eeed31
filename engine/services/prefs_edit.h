#pragma once
// Changing a data folder's saved preferences from outside the game (tools and tests set up a
// player's state this way), under the folder's lock so that a running game is never written
// behind its back.
#include <functional>
#include <optional>
#include <string>

#include "engine/services/services.h"

namespace rd {

// VALUE read as the TYPE given ("int", "float" or "string"); nothing, with the reason in *error,
// when it is not one (trailing text, out of the type's range, NaN).
std::optional<PrefValue> ParsePrefValue(const std::string& type, const std::string& text, std::string* error);

enum class PrefsEditResult { kDone, kFolderInUse, kFailed };

// Runs edit on the folder's store, made (with the folder) when missing; the change is committed
// when it returns kDone. kFolderInUse: a game holds the folder; kFailed: *error says why.
PrefsEditResult EditPrefsFolder(const std::string& dataDir, const std::function<void(PrefStore&)>& edit,
                                std::string* error);

}  // namespace rd
