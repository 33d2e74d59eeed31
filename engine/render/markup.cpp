/*
 * Splits marked-up text into spans that each have one size and colour. Opening tags push onto a
 * size or colour stack, closing tags pop it, and plain text takes the top of both. Whatever is not
 * an accepted tag goes back in as text, so bad markup is never an error.
 */
#include "engine/render/markup.h"

#include <charconv>

namespace rd {

namespace {

constexpr int kMaxSize = 1000;

// Takes # plus six or eight hex digits. With eight, the low byte is alpha: #FF000080 gives red
// FF0000 and 128 / 255, about 0.5.
bool ParseHexColor(std::string_view hex, Color* out) {
  if (hex.size() != 7 && hex.size() != 9) return false;
  if (hex[0] != '#') return false;
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
  if (ec != std::errc() || end != hex.data() + hex.size()) return false;
  *out = hex.size() == 7 ? Color::Rgb(value) : Color::Rgb(value >> 8, float(value & 0xff) / 255.f);
  return true;
}

bool ParseSize(std::string_view digits, int* out) {
  int value = 0;
  // Parsing stops at the first non-digit, so the end check is what rejects "12px".
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || value <= 0 || value > kMaxSize)
    return false;
  *out = value;
  return true;
}

// Both stacks start with the base look and closing tags leave that bottom entry in place, so
// back() always has a value to read.
struct Parser {
  std::vector<TextSpan> spans;
  std::vector<int> sizes;
  std::vector<Color> colors;

  void Emit(std::string_view text) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().size == sizes.back() && spans.back().color == colors.back())
      spans.back().text.append(text);
    else
      spans.push_back({std::string(text), sizes.back(), colors.back()});
  }

  // Applies a tag's body (between < and >); false when it is not one of ours.
  bool Apply(std::string_view tag) {
    int size = 0;
    Color color;
    if (tag.starts_with("size=") && ParseSize(tag.substr(5), &size)) {
      sizes.push_back(size);
      return true;
    }
    if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), &color)) {
      colors.push_back(color);
      return true;
    }
    // Sizes and colours are popped independently, so closing tags of the two kinds may cross.
    if (tag == "/size" && sizes.size() > 1) {
      sizes.pop_back();
      return true;
    }
    if (tag == "/color" && colors.size() > 1) {
      colors.pop_back();
      return true;
    }
    return false;
  }
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, int baseSize, Color baseColor) {
  Parser p{{}, {baseSize}, {baseColor}};
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('<', pos);
    if (open == std::string_view::npos) break;
    size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;
    p.Emit(text.substr(pos, open - pos));
    std::string_view tag = text.substr(open + 1, close - open - 1);
    if (p.Apply(tag)) {
      pos = close + 1;
    } else {
      // Only the bracket becomes text and the scan resumes right behind it. In "a<b<size=20>c" the
      // first try, "b<size=20", is refused, but the real tag inside is then found.
      p.Emit("<");
      pos = open + 1;
    }
  }
  // Adds the rest after the last tag or an unclosed bracket; at the end of the text it is empty
  // and dropped.
  p.Emit(text.substr(pos));
  return p.spans;
}

}  // namespace rd
