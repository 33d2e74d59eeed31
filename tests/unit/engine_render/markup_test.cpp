/*
 * Checks how tagged text is split into spans that each carry their text, size and colour. Every
 * case goes through one parse with size 20 and white as the starting look, and the whole span list
 * is compared. Tags that cannot be read must stay visible as plain text.
 */
#include <gtest/gtest.h>

#include "engine/render/markup.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

// The same white as #ffffff, which same_look_merges relies on: a tag that changes nothing must not
// split "ab" into two spans.
constexpr Color kBase = Color::Rgb(0xffffff);
constexpr Color kRed = Color::Rgb(0xff0000);
constexpr Color kBlue = Color::Rgb(0x0000ff);

struct MarkupCase {
  const char* name;
  const char* text;
  // Empty for empty text: no span without characters is expected.
  std::vector<TextSpan> spans;
};

class MarkupParsing : public testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupParsing, Spans) {
  EXPECT_EQ(ParseMarkup(GetParam().text, 20, kBase), GetParam().spans);
}

// In the nested case the inner close restores only the colour, so "b" is white again but still
// size 30. A rejected tag leaves the look alone and joins the text around it, giving one span. The
// alpha digits 80 are hexadecimal, so 128 out of 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupParsing,
    testing::Values(
        MarkupCase{"plain", "Hello", {{"Hello", 20, kBase}}},
        MarkupCase{"empty", "", {}},
        MarkupCase{"size", "a<size=40>B</size>c", {{"a", 20, kBase}, {"B", 40, kBase}, {"c", 20, kBase}}},
        MarkupCase{"color", "<color=#ff0000>red</color>", {{"red", 20, kRed}}},
        MarkupCase{"color_with_alpha", "<color=#0000ff80>x</color>", {{"x", 20, kBlue.WithAlpha(128 / 255.f)}}},
        MarkupCase{"nested", "<size=30><color=#ff0000>a</color>b</size>",
                   {{"a", 30, kRed}, {"b", 30, kBase}}},
        MarkupCase{"unclosed_runs_to_end", "<color=#0000ff>x y", {{"x y", 20, kBlue}}},
        MarkupCase{"stray_close_is_text", "a</size>b", {{"a</size>b", 20, kBase}}},
        MarkupCase{"unknown_tag_is_text", "<b>x</b>", {{"<b>x</b>", 20, kBase}}},
        MarkupCase{"bad_size_is_text", "<size=0>x", {{"<size=0>x", 20, kBase}}},
        MarkupCase{"huge_size_is_text", "<size=99999>x", {{"<size=99999>x", 20, kBase}}},
        MarkupCase{"bad_color_is_text", "<color=red>x", {{"<color=red>x", 20, kBase}}},
        MarkupCase{"short_hex_is_text", "<color=#fff>x", {{"<color=#fff>x", 20, kBase}}},
        MarkupCase{"lone_bracket", "3 < 4 > 2", {{"3 < 4 > 2", 20, kBase}}},
        MarkupCase{"unterminated_tag", "a<size=30", {{"a<size=30", 20, kBase}}},
        MarkupCase{"same_look_merges", "a<color=#ffffff>b</color>", {{"ab", 20, kBase}}},
        MarkupCase{"utf8_kept", "<size=30>Việt</size>", {{"Việt", 30, kBase}}}),
    rd::test_support::CaseName());

}  // namespace
}  // namespace rd
