#pragma once
// The stored form of the profile: one compact JSON object, keys in declaration order. Reading is
// forgiving: a missing key or a value of another type takes the zero value, unknown keys are
// ignored, numbers are held to 32 bits.
#include <optional>
#include <string>

#include "game/core/database.h"

namespace game {

std::string DatabaseToJson(const Database& db);
// Null when the text is not a JSON object. The result's `characters` map is already built from
// its pairs (database.h).
std::optional<Database> DatabaseFromJson(const std::string& text);

}  // namespace game
