#include "game/strings_sound/unescape.h"

#include <optional>

#include "engine/render/utf8.h"

namespace game {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::optional<char16_t> Hex4(std::string_view text, size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  char16_t value = 0;
  for (size_t i = at; i < at + 4; ++i) {
    char c = text[i];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = char16_t(value * 16 + digit);
  }
  return value;
}

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Reads "\uXXXX" at i (the backslash), and a low surrogate after a high one; returns the length used.
size_t ReadUnicode(std::string_view text, size_t i, std::string& out) {
  auto unit = Hex4(text, i + 2);
  // Without four hex digits the two characters stay as written, and the loop carries on right
  // after them.
  if (!unit) {
    out += "\\u";
    return 2;
  }
  if (IsHigh(*unit) && text.substr(i + 6, 2) == "\\u") {
    if (auto low = Hex4(text, i + 8); low && IsLow(*low)) {
      rd::AppendUtf8(out, 0x10000 + ((char32_t(*unit) - 0xD800) << 10) + (char32_t(*low) - 0xDC00));
      return 12;
    }
  }
  // A surrogate without its partner has no UTF-8 form, so U+FFFD takes its place.
  rd::AppendUtf8(out, IsHigh(*unit) || IsLow(*unit) ? kReplacement : char32_t(*unit));
  return 6;
}

}  // namespace

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A backslash at the very end has nothing to escape and is copied.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i++];
      continue;
    }
    switch (char next = text[i + 1]) {
      case 'n': out += '\n', i += 2; break;
      case 't': out += '\t', i += 2; break;
      case '\\': case '"': case '\'': out += next, i += 2; break;
      case 'u': i += ReadUnicode(text, i, out); break;
      default: out += '\\', i += 1; break;
    }
  }
  return out;
}

}  // namespace game
