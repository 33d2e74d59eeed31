/*
 * Converts between UTF-8 bytes and code points, one at a time. NextCodePoint must be called with
 * *pos inside the text, and moves it on by at least one byte even for broken input, so a loop over
 * the text ends.
 */
#include "engine/render/utf8.h"

namespace rd {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

char32_t NextCodePoint(std::string_view s, size_t* pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(*pos);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++*pos;
    return lead;
  }
  if (extra < 0) {
    ++*pos;
    return kReplacement;
  }
  if (*pos + size_t(extra) >= s.size()) {  // cut short by the end of the text
    *pos = s.size();
    return kReplacement;
  }
  // Keeps the lead byte's payload bits: E2 82 AC starts as 2, becomes 0x82 and then 0x20AC.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = byte(*pos + size_t(k));
    // Stops at the offending byte so that it is read afresh: C3 41 gives U+FFFD, then 'A'.
    if ((c & 0xC0) != 0x80) {
      *pos += size_t(k);
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  *pos += size_t(extra) + 1;
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // kMin turns down overlong forms, such as C0 80 for 0; surrogates are not characters in their
  // own right.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace rd
