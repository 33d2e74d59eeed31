/*
 * Turns numbered Android placeholders into zero-based format items and puts arguments into such
 * items. Both conversions scan the text once by byte index and copy whatever does not match one
 * byte at a time, so a malformed item comes out as written.
 */
#include "game/strings_sound/place_holders.h"

#include <charconv>

#include "engine/render/utf8.h"

namespace game {

namespace {

std::array<std::string, 20> MakeGroups() {
  std::array<std::string, 20> groups;
  for (size_t i = 0; i < groups.size(); ++i) groups[i] = "{" + std::to_string(i) + "}";
  return groups;
}

size_t Digits(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return end - at;
}

}  // namespace

const std::array<std::string, 20> placeHolderGroups = MakeGroups();

std::string ConvertPlaceHolders(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t digits = text[i] == '%' ? Digits(text, i + 1) : 0;
    size_t dollar = i + 1 + digits;
    // The letter must exist and not be a line break. For "%12$s" at i = 0, digits is 2, dollar is
    // 3 and the letter sits at 4.
    bool shaped = digits > 0 && dollar + 1 < text.size() && text[dollar] == '$' && text[dollar + 1] != '\n' &&
                  text[dollar + 1] != '\r';
    int n = 0;
    if (shaped) std::from_chars(text.data() + i + 1, text.data() + dollar, n);
    // A number too large for an int leaves n at 0, so it is refused here along with 0 and 21.
    if (!shaped || n < 1 || n > int(placeHolderGroups.size())) {
      out += text[i++];
      continue;
    }
    out += placeHolderGroups[n - 1];
    i = dollar + 1;
    rd::NextCodePoint(text, &i);  // the letter is one whole character
  }
  return out;
}

FormatArg::FormatArg(double d) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
  text.assign(buffer, ec == std::errc() ? end : buffer);
}

std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size();) {
    // Doubled braces are tested before items, so "{{0}}" gives the text "{0}" and not argument 0.
    if (format.substr(i, 2) == "{{" || format.substr(i, 2) == "}}") {
      out += format[i];
      i += 2;
      continue;
    }
    size_t digits = format[i] == '{' ? Digits(format, i + 1) : 0;
    size_t close = i + 1 + digits;
    int n = -1;
    // Three digits at most keep the number well inside an int; "{1234}" stays text.
    if (digits > 0 && digits < 4 && close < format.size() && format[close] == '}')
      std::from_chars(format.data() + i + 1, format.data() + close, n);
    if (n >= 0 && n < int(args.size())) {
      out += args[n].text;
      i = close + 1;
    } else {
      out += format[i++];
    }
  }
  return out;
}

}  // namespace game
