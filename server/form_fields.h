#pragma once
// Reading a request's form body strictly: every field once, percent escapes well formed, and
// each value checked against what its field may hold. A reason comes back for anything else, and
// it names the field, never its value.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ragserver {

using Fields = std::map<std::string, std::string>;

// application/x-www-form-urlencoded ("+" is a space). Null, with the reason, on a malformed body
// or a field given twice.
std::optional<Fields> ParseForm(const std::string& body, std::string* error);

// Valid UTF-8 of at most maxChars characters, none of them control characters.
bool IsCleanText(const std::string& text, size_t maxChars);
// A player id: 1 to 64 of A-Z a-z 0-9 "._-".
bool IsPlayerId(const std::string& text);
// A whole decimal number in [min, max], nothing around it.
std::optional<int64_t> ParseWhole(const std::string& text, int64_t min, int64_t max);

}  // namespace ragserver
