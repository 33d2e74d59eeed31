#pragma once
// Positional placeholders of the Android kind ("%1$s", "%2$d") and the composite format that they
// become ("{0}", "{1}"), with the formatting of arguments into it.
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// Placeholders 1 to 20 exist; entry i is the format item of argument i, "{i}".
extern const std::array<std::string, 20> placeHolderGroups;

// Each "%n$c" (n in 1..20, c any one character) becomes "{n-1}"; only c is consumed, so "%1$.2f"
// gives "{0}.2f". Placeholders numbered out of range are kept as written.
std::string ConvertPlaceHolders(std::string_view text);

// One argument of a format, already turned into its text (as the game shows numbers).
struct FormatArg {
  std::string text;
  FormatArg(std::string s) : text(std::move(s)) {}             // NOLINT: arguments convert freely
  FormatArg(const char* s) : text(s ? s : "") {}               // NOLINT
  FormatArg(std::string_view s) : text(s) {}                   // NOLINT
  template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
  FormatArg(T n) : text(std::to_string(n)) {}                  // NOLINT
  FormatArg(double d);                                         // NOLINT: shortest text, "1.5", "2"
};

// "{n}" becomes argument n; "{{" and "}}" a single brace. An item naming a missing argument, or
// any other brace, is kept as written.
std::string Format(std::string_view format, const std::vector<FormatArg>& args);

}  // namespace game
