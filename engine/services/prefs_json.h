#pragma once
// The preference store as one JSON object, for tools and tests: ints as JSON integers, floats as
// numbers (null when not finite, which JSON cannot hold), strings as strings.
#include <optional>
#include <string>

#include "engine/services/services.h"

namespace rd {

std::string PrefsToJson(const PrefStore& prefs);
// The JSON of the store in a data folder, read without writing anything there. Null, with the
// reason in *error, when the folder or its store does not exist or the store cannot be read.
std::optional<std::string> DumpPrefsFolder(const std::string& dataDir, std::string* error);

}  // namespace rd
