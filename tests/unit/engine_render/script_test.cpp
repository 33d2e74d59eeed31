/*
 * Checks how text is cut into runs of one script and how UTF-8 bytes become code points. Both
 * parts are tables of cases. The splitter is also given a test for whether a script's font has a
 * character, and the decoder turns bad bytes into U+FFFD.
 */
#include <gtest/gtest.h>

#include "engine/render/script.h"
#include "engine/render/utf8.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

struct RunCase {
  const char* name;
  const char* text;
  std::vector<std::pair<std::string, Script>> runs;
};

class ScriptSplit : public testing::TestWithParam<RunCase> {};

TEST_P(ScriptSplit, Runs) {
  // A font that lacks ':' for every script but Latin, as Noto's Thai font does.
  auto check = [](Script, char32_t cp) { return cp != U':'; };
  std::vector<std::pair<std::string, Script>> got;
  for (auto& r : SplitByScript(GetParam().text, check)) got.emplace_back(r.text, r.script);
  EXPECT_EQ(got, GetParam().runs);
}

// In "ไทย: ok" the check refuses ':' for Thai, so the run breaks there and the rest goes to Latin.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptSplit,
    testing::Values(
        RunCase{"latin_cyrillic_vietnamese_one_font", "Hi Привет Việt", {{"Hi Привет Việt", Script::kLatin}}},
        RunCase{"arabic_words_keep_spaces", "مرحبا بك", {{"مرحبا بك", Script::kArabic}}},
        RunCase{"digits_in_arabic_stay_left_to_right", "عام 2026", {{"عام ", Script::kArabic}, {"2026", Script::kLatin}}},
        RunCase{"leading_space_joins_first_run", "  ไทย", {{"  ไทย", Script::kThai}}},
        RunCase{"missing_glyph_goes_latin", "ไทย: ok", {{"ไทย", Script::kThai}, {": ok", Script::kLatin}}},
        RunCase{"cjk_then_latin", "你好 world", {{"你好 ", Script::kCjk}, {"world", Script::kLatin}}},
        RunCase{"only_punctuation", "...!", {{"...!", Script::kLatin}}},
        RunCase{"empty", "", {}}),
    rd::test_support::CaseName());

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string codePoints;
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, CodePoints) {
  std::u32string got;
  // The loop relies on NextCodePoint moving pos forward on bad bytes too, or it would not end.
  size_t pos = 0;
  while (pos < GetParam().bytes.size()) got += NextCodePoint(GetParam().bytes, &pos);
  EXPECT_EQ(got, GetParam().codePoints);
}

// A bad sequence may give one U+FFFD for several bytes, yet "(" after a broken start is kept. The
// literal "a\x80" "b" is split because b would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decoding,
    testing::Values(Utf8Case{"ascii", "ab", U"ab"}, Utf8Case{"two_three_four_bytes", "é€😀", U"é€😀"},
                    Utf8Case{"stray_continuation", "a\x80" "b", U"a\uFFFDb"},
                    Utf8Case{"cut_short_at_end", "a\xE2\x82", U"a\uFFFD"},
                    Utf8Case{"overlong", "\xC0\xAF", U"\uFFFD"},
                    Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD"},
                    Utf8Case{"broken_middle", "\xE2(x", U"\uFFFD(x"}),
    rd::test_support::CaseName());

}  // namespace
}  // namespace rd
