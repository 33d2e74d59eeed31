/*
 * Draws a face from a number and packs RGBA pixels into a PNG held in memory. DrawAvatar hashes
 * the number, takes background, gaze and smile from different parts of the hash, and paints bars
 * and discs back to front into one buffer. EncodePng knows nothing of faces: it compresses the
 * rows and writes them out through Chunk. Nothing is kept between calls.
 */
#include "server/avatar_png.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ragserver {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

constexpr Rgb kBackgrounds[] = {{0x3a, 0x7b, 0xd5}, {0xd5, 0x3a, 0x3a}, {0x2e, 0xa0, 0x6b}, {0xe8, 0xa3, 0x17},
                                {0x8e, 0x44, 0xad}, {0x16, 0xa0, 0xb5}, {0xe6, 0x5c, 0x9a}, {0x55, 0x62, 0x70}};

// Spreads the number's bits over the word, so neighbouring numbers can differ in each part the
// drawing reads. Zero stays zero, which gives the first background, the leftmost gaze and the
// flatter smile.
uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

void Put(std::vector<uint8_t>& px, int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= kAvatarSide || y >= kAvatarSide) return;
  size_t i = (static_cast<size_t>(y) * kAvatarSide + x) * 4;
  px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = 255;
}

void Disc(std::vector<uint8_t>& px, float cx, float cy, float r, Rgb c) {
  for (int y = 0; y < kAvatarSide; ++y)
    for (int x = 0; x < kAvatarSide; ++x)
      if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r) Put(px, x, y, c);
}

void Bar(std::vector<uint8_t>& px, float x0, float y0, float x1, float y1, float half, Rgb c) {
  for (int y = 0; y < kAvatarSide; ++y)
    for (int x = 0; x < kAvatarSide; ++x) {
      float dx = x1 - x0, dy = y1 - y0;
      // t marks the segment's nearest point to the pixel centre; clamping it to 0..1 gives the bar
      // round ends. The two end points must differ, or this divides by zero.
      float t = std::clamp(((x + 0.5f - x0) * dx + (y + 0.5f - y0) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
      if (std::hypot(x + 0.5f - (x0 + t * dx), y + 0.5f - (y0 + t * dy)) <= half) Put(px, x, y, c);
    }
}

void AppendBig(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// The length counts the data alone, while the checksum covers type and data together, as PNG
// requires.
void Chunk(std::string& out, const char* type, const std::string& data) {
  AppendBig(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type, 4) + data;
  out += typed;
  AppendBig(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

}  // namespace

std::vector<uint8_t> DrawAvatar(int64_t number) {
  uint64_t h = Mix(static_cast<uint64_t>(number));
  Rgb background = kBackgrounds[h % std::size(kBackgrounds)];
  Rgb skin{0xff, 0xff, 0xff}, ink{0x1a, 0x1f, 0x29};
  std::vector<uint8_t> px(static_cast<size_t>(kAvatarSide) * kAvatarSide * 4);
  for (int y = 0; y < kAvatarSide; ++y)
    for (int x = 0; x < kAvatarSide; ++x) Put(px, x, y, background);
  float s = kAvatarSide / 96.f;
  Bar(px, 48 * s, 60 * s, 48 * s, 100 * s, 7 * s, ink);  // neck and body
  // The smaller white disc on top leaves a dark ring 5 units wide, and the pair hides the top of
  // the neck.
  Disc(px, 48 * s, 40 * s, 27 * s, ink);
  Disc(px, 48 * s, 40 * s, 22 * s, skin);
  // The remainder 0 to 4 becomes a shift of -2 to 2 units: 3 moves both eyes one unit right.
  float look = static_cast<float>(static_cast<int>((h >> 8) % 5) - 2) * s;  // where the eyes look
  Disc(px, 40 * s + look, 37 * s, 3.6f * s, ink);
  Disc(px, 56 * s + look, 37 * s, 3.6f * s, ink);
  float smile = ((h >> 16) % 2) ? 3.f * s : 0.f;
  Bar(px, 40 * s, 49 * s, 48 * s, 51 * s + smile, 1.8f * s, ink);
  Bar(px, 48 * s, 51 * s + smile, 56 * s, 49 * s, 1.8f * s, ink);
  return px;
}

// `rgba` must hold width * height * 4 bytes, since the rows are read without a check.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  std::string raw;
  size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    raw += '\0';  // no filter
    raw.append(reinterpret_cast<const char*>(rgba.data()) + y * row, row);
  }
  // compressBound gives room for the worst case; compress2 then writes the real size back into
  // packedSize, and the string is cut to it.
  uLongf packedSize = compressBound(raw.size());
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            raw.size(), 6);
  packed.resize(packedSize);
  std::string header;
  AppendBig(header, static_cast<uint32_t>(width));
  AppendBig(header, static_cast<uint32_t>(height));
  // The explicit length is needed because the bytes hold zeros, which would otherwise end the
  // string early.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace ragserver
