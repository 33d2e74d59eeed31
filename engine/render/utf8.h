#pragma once
// UTF-8 decoding; broken sequences become U+FFFD so bad text never stops drawing.
#include <string>
#include <string_view>

namespace rd {

// Decodes the code point starting at text[*pos] and moves *pos past it.
char32_t NextCodePoint(std::string_view text, size_t* pos);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace rd
