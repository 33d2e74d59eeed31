/*
 * Sorts characters into scripts by code point range and cuts UTF-8 text into runs of one script.
 * SplitByScript passes over the text once, asks IsNeutral before ScriptOf, and joins neighbouring
 * pieces of the same script, keeping the bytes in order.
 */
#include "engine/render/script.h"

#include "engine/render/utf8.h"

namespace rd {

// Digits fall in the gap between the first two ranges. U+3005 repeats the ideograph before it, so
// it counts as a letter and goes to kCjk.
bool IsNeutral(char32_t cp) {
  return cp < 0x30 || (cp >= 0x3A && cp <= 0x40) || (cp >= 0x5B && cp <= 0x60) || (cp >= 0x7B && cp <= 0xBF) ||
         (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F && cp != 0x3005);
}

Script ScriptOf(char32_t cp) {
  if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
      (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
      (cp >= 0xFE70 && cp <= 0xFEFF))
    return Script::kArabic;
  if (cp >= 0x0E00 && cp <= 0x0E7F) return Script::kThai;
  if ((cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF)) return Script::kDevanagari;
  if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
      (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
      (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x20000 && cp <= 0x2FFFF))
    return Script::kCjk;
  return Script::kLatin;
}

bool IsRightToLeft(Script s) { return s == Script::kArabic; }

std::vector<ScriptRun> SplitByScript(std::string_view utf8, const GlyphCheck& hasGlyph) {
  std::vector<ScriptRun> runs;
  auto append = [&](Script s, std::string_view bytes) {
    if (runs.empty() || runs.back().script != s) runs.push_back({"", s});
    runs.back().text.append(bytes);
  };
  // Latin is the fallback and is never checked; without a hasGlyph every mark counts as drawable.
  auto drawable = [&](Script s, char32_t cp) { return s == Script::kLatin || !hasGlyph || hasGlyph(s, cp); };
  // Neutrals before the first letter wait to see which script it has.
  std::vector<std::pair<char32_t, std::string_view>> leading;
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t start = pos;
    char32_t cp = NextCodePoint(utf8, &pos);
    std::string_view bytes = utf8.substr(start, pos - start);
    if (IsNeutral(cp)) {
      if (runs.empty()) leading.emplace_back(cp, bytes);
      else append(drawable(runs.back().script, cp) ? runs.back().script : Script::kLatin, bytes);
      continue;
    }
    Script s = ScriptOf(cp);
    // Only the first letter finds anything waiting here.
    for (auto& [ncp, nbytes] : leading) append(drawable(s, ncp) ? s : Script::kLatin, nbytes);
    leading.clear();
    append(s, bytes);
  }
  // Marks are still waiting only if the text had no letter or digit; empty text gives no runs.
  for (auto& [ncp, nbytes] : leading) append(Script::kLatin, nbytes);
  return runs;
}

}  // namespace rd
