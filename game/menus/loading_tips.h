#pragma once
// The tips the loading screens show, as string keys listed in a data file:
//
//   {"tips": ["loading_tip_edge", "loading_tip_rounds"]}
//
// Each is looked up in the string table when it is shown, so a tip follows the current language.
#include <optional>
#include <string>
#include <vector>

namespace game {

// The keys in the file's text; entries that are not strings are skipped, and a missing or
// malformed file gives none (the screens then show no tip).
std::vector<std::string> ReadTipKeys(const std::optional<std::string>& fileText);

}  // namespace game
