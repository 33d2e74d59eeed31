/*
 * Splits a form body into a map of decoded fields and offers the checks that their values go
 * through. ParseForm cuts at "&" and "=" before decoding, so an escaped separator stays part of
 * its name or value. It checks names itself but leaves values to the caller, who picks
 * IsCleanText, IsPlayerId or ParseWhole for each.
 */
#include "server/form_fields.h"

#include <charconv>

namespace ragserver {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // An escape cut off by the end of the text counts as a bad digit, so "%4" fails; "%2B" gives
      // 2 * 16 + 11 = 43, a plus sign.
      int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
      int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<Fields> ParseForm(const std::string& body, std::string* error) {
  Fields fields;
  size_t start = 0;
  // An empty body skips the loop and gives an empty map. The "<=" lets a trailing "&" produce one
  // last empty pair, which is then refused for its empty name.
  while (start <= body.size() && !body.empty()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string pair = body.substr(start, end - start);
    size_t eq = pair.find('=');
    // Without "=" the whole pair is the name and the value is empty.
    auto name = Decode(pair.substr(0, eq));
    auto value = Decode(eq == std::string::npos ? "" : pair.substr(eq + 1));
    // The name is checked here because it is repeated in error texts and in the list of field
    // names.
    if (!name || !value || name->empty() || !IsCleanText(*name, 32)) {
      *error = "malformed form body";
      return std::nullopt;
    }
    if (!fields.emplace(*name, *value).second) {
      *error = "field \"" + *name + "\" given twice";
      return std::nullopt;
    }
    start = end + 1;
  }
  return fields;
}

bool IsCleanText(const std::string& text, size_t maxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++chars) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length, and 0 marks a byte that cannot start a character.
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    // Keeps the lead byte's payload bits. For C3 A9 that is 3, and the loop makes it (3 << 6) |
    // 0x29 = 0xE9.
    uint32_t code = length == 1 ? c : c & (0xff >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates and code points past Unicode are not text.
    static const uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
    // Tabs and line breaks are refused too, along with DEL and the control range above it.
    if (code < 0x20 || (code >= 0x7f && code < 0xa0)) return false;
    i += length;
  }
  // Counts code points, not bytes.
  return chars <= maxChars;
}

bool IsPlayerId(const std::string& text) {
  if (text.empty() || text.size() > 64) return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
          c == '-'))
      return false;
  return true;
}

std::optional<int64_t> ParseWhole(const std::string& text, int64_t min, int64_t max) {
  // The first character must be a digit or "-", which rules out "+" and spaces. Nineteen digits
  // can still overflow, and from_chars reports that through ec.
  if (text.empty() || text.size() > 19 || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return std::nullopt;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace ragserver
