#pragma once
// The backslash escapes of string tables: \n, \t, \\, \", \' and \uXXXX (one UTF-16 unit; a pair of
// surrogates makes one character). Any other backslash is kept as written.
#include <string>
#include <string_view>

namespace game {

std::string Unescape(std::string_view text);

}  // namespace game
