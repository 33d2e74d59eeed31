#pragma once
// Inline text markup: <size=N>...</size> and <color=#RRGGBB>...</color> (or #RRGGBBAA), nested.
// Anything else that looks like a tag, and unmatched closing tags, stay as plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace rd {

struct TextSpan {
  std::string text;
  int size;
  Color color;
  bool operator==(const TextSpan&) const = default;
};

// Spans in order, empty ones dropped; adjacent text with the same look is one span.
std::vector<TextSpan> ParseMarkup(std::string_view text, int baseSize, Color baseColor);

}  // namespace rd
