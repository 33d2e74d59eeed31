#pragma once
// Writing systems that need their own font, and splitting text into runs of one of them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rd {

// Latin also covers Greek, Cyrillic and Vietnamese: NotoSans has them all.
enum class Script { kLatin, kArabic, kThai, kDevanagari, kCjk };

// kLatin for letters of the Latin font, digits and neutral characters.
Script ScriptOf(char32_t cp);
// Spaces and punctuation, which take the script of the text around them. Digits are not
// neutral: set as their own left-to-right run they keep their order inside Arabic text.
bool IsNeutral(char32_t cp);
bool IsRightToLeft(Script s);

struct ScriptRun {
  std::string text;  // UTF-8
  Script script;
};

// Whether a script's font draws a character.
using GlyphCheck = std::function<bool(Script, char32_t)>;

// Neutral characters stay with the run before them (or the next one, at the start), so
// "سلام، صديقي" stays one Arabic run, unless hasGlyph says that run's font lacks them: then
// they go to the Latin font, which has every common mark.
std::vector<ScriptRun> SplitByScript(std::string_view utf8, const GlyphCheck& hasGlyph = {});

}  // namespace rd
