#pragma once
// The small picture a player or a generated opponent is shown with: a round stick-figure face on
// a colour of its own, drawn from its number alone, so the same number is always the same face.
#include <cstdint>
#include <string>
#include <vector>

namespace ragserver {

constexpr int kAvatarSide = 96;

// RGBA rows top to bottom.
std::vector<uint8_t> DrawAvatar(int64_t number);
// A PNG file of RGBA pixels (8 bits a channel, zlib-compressed).
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace ragserver
