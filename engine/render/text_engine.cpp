/*
 * Turns marked-up text into positioned glyph textures in two passes: BreakLines cuts it into lines
 * of units that share a pixel size, colour and script, then Layout asks Render for a texture per
 * unit and sets them on a common baseline. Width measures with the same font that Render draws
 * with, so wrapping agrees with what is drawn. The textures live in cache_, stamped with frame_ on
 * use; EndFrame advances that count and may drop stale ones, so a TextLayout has to be drawn
 * before it runs.
 */
#include "engine/render/text_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/render/markup.h"
#include "engine/render/script.h"

namespace rd {

namespace {

constexpr long kKeepFrames = 120;   // an unused text lives this long
constexpr size_t kSoftLimit = 256;  // eviction starts above this many textures

// Splits after each space so that lines can break there.
std::vector<std::string> Words(const std::string& text) {
  // The space stays with the word before it, so "a b" gives "a " and "b", and joining the pieces
  // restores the text exactly.
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t space = text.find(' ', start);
    size_t end = space == std::string::npos ? text.size() : space + 1;
    out.push_back(text.substr(start, end - start));
    start = end;
  }
  return out;
}

}  // namespace

// A stretch of one line that a single font and colour can draw, and so at most one texture.
struct TextEngine::Unit {
  std::string text;
  int px;
  Color color;
  Script script;
};

std::unique_ptr<TextEngine> TextEngine::Create(SDL_Renderer* renderer, std::string* error,
                                               const std::vector<std::string>& fontDirs) {
  auto fonts = FontSet::Open(fontDirs, error);
  if (!fonts) return nullptr;
  return std::unique_ptr<TextEngine>(new TextEngine(renderer, std::move(fonts)));
}

TextEngine::TextEngine(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it.
TextEngine::~TextEngine() {
  for (auto& [key, c] : cache_) SDL_DestroyTexture(c.texture);
}

bool TextEngine::HasGlyph(Script script, int px, char32_t cp) {
  // The regular face is asked even when the text is bold, so both weights split into the same
  // runs.
  TTF_Font* font = fonts_->Get(script, px, false);
  return font && TTF_GlyphIsProvided32(font, Uint32(cp));
}

int TextEngine::Width(const Unit& u, bool bold) {
  TTF_Font* font = fonts_->Get(u.script, u.px, bold);
  int w = 0, h = 0;
  if (font) TTF_SizeUTF8(font, u.text.c_str(), &w, &h);
  return w;
}

const TextEngine::Cached& TextEngine::Render(const Unit& u, bool bold) {
  // Colour is left out of the key because the glyphs are rendered white, so one texture serves any
  // colour. The text comes last, so a '|' inside it cannot be mistaken for a separator.
  std::string key = std::to_string(int(u.script)) + '|' + std::to_string(u.px) + (bold ? "b|" : "|") + u.text;
  Cached& c = cache_[key];
  c.lastUsed = frame_;
  // A failed render leaves the texture null, so the next call for the same text tries again.
  if (c.texture || u.text.empty()) return c;
  TTF_Font* font = fonts_->Get(u.script, u.px, bold);
  SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, u.text.c_str(), {255, 255, 255, 255}) : nullptr;
  if (!surface) return c;
  c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  c.w = surface->w;
  c.h = surface->h;
  SDL_FreeSurface(surface);
  if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  return c;
}

std::vector<std::vector<TextEngine::Unit>> TextEngine::BreakLines(std::string_view utf8,
                                                                  const TextStyle& style,
                                                                  float scale, float wrapWidth) {
  std::vector<TextSpan> spans = style.markup ? ParseMarkup(utf8, style.size, style.color)
                                             : std::vector<TextSpan>{{std::string(utf8), style.size, style.color}};
  std::vector<std::vector<Unit>> lines(1);
  float lineWidth = 0;
  auto newLine = [&] {
    // Spaces at the break are dropped so that they do not widen the line; a unit of spaces alone
    // ends up empty and gets no texture.
    if (!lines.back().empty()) {
      std::string& last = lines.back().back().text;
      while (!last.empty() && last.back() == ' ') last.pop_back();
    }
    lines.emplace_back();
    lineWidth = 0;
  };
  for (const TextSpan& span : spans) {
    int px = std::max(1, int(std::lround(float(span.size) * scale)));
    size_t start = 0;
    while (start <= span.text.size()) {
      size_t nl = std::min(span.text.find('\n', start), span.text.size());
      auto line = std::string_view(span.text).substr(start, nl - start);
      for (auto& run : SplitByScript(line, [&](Script s, char32_t cp) { return HasGlyph(s, px, cp); })) {
        for (auto& word : wrapWidth > 0 ? Words(run.text) : std::vector<std::string>{run.text}) {
          Unit u{word, px, span.color, run.script};
          float w = float(Width(u, style.bold));
          // Only a line that already has some width is broken, so a word wider than the box stays
          // whole. With a wrapWidth of 100, 70 used and a word of 40, the sum of 110 is too much
          // and the word moves down. The word's trailing space counts in its width.
          if (wrapWidth > 0 && lineWidth > 0 && lineWidth + w > wrapWidth) newLine();
          lineWidth += w;
          auto& line = lines.back();
          // Neighbours of the same look are joined again, so a plain line becomes one texture
          // instead of one per word.
          if (!line.empty() && line.back().px == px && line.back().color == u.color &&
              line.back().script == u.script)
            line.back().text += word;
          else
            line.push_back(std::move(u));
        }
      }
      if (nl == span.text.size()) break;
      newLine();
      start = nl + 1;
    }
  }
  return lines;
}

TextLayout TextEngine::Layout(std::string_view utf8, const TextStyle& style, float scale,
                              float wrapWidth) {
  TextLayout out;
  int basePx = std::max(1, int(std::lround(float(style.size) * scale)));
  float y = 0, widest = 0;
  for (auto& line : BreakLines(utf8, style, scale, wrapWidth)) {
    // Lines that start in a right-to-left script run from the right.
    for (const Unit& u : line) {
      // Leading spaces say nothing about direction; the first unit with other text decides. Only
      // the order of the units is reversed, not the text inside them.
      if (u.text.find_first_not_of(" ") == std::string::npos) continue;
      if (IsRightToLeft(u.script)) std::reverse(line.begin(), line.end());
      break;
    }
    int ascent = 0, skip = 0;
    for (const Unit& u : line) {
      if (TTF_Font* f = fonts_->Get(u.script, u.px, style.bold)) {
        ascent = std::max(ascent, TTF_FontAscent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
      }
    }
    // A blank line has no units to measure, so it takes the height of a Latin line at the base
    // size.
    if (line.empty()) {
      if (TTF_Font* f = fonts_->Get(Script::kLatin, basePx, style.bold)) skip = TTF_FontLineSkip(f);
    }
    float x = 0;
    for (const Unit& u : line) {
      const Cached& c = Render(u, style.bold);
      TTF_Font* f = fonts_->Get(u.script, u.px, style.bold);
      // Lowers smaller text onto the shared baseline: with ascents of 30 and 18, the smaller unit
      // starts 12 pixels further down.
      float top = y + float(ascent - (f ? TTF_FontAscent(f) : ascent));
      if (c.texture) {
        out.pieces.push_back({c.texture, {x, top}, {float(c.w), float(c.h)}, u.color});
        // The line's width is pushed only after its pieces, so the count so far is this line's
        // index.
        out.lineOfPiece.push_back(int(out.lineWidths.size()));
      }
      x += float(c.w);
    }
    out.lineWidths.push_back(x);
    widest = std::max(widest, x);
    y += float(skip) * style.lineSpacing;
  }
  out.size = {widest, y};
  return out;
}

void TextEngine::EndFrame() {
  ++frame_;
  if (cache_.size() <= kSoftLimit) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // Above the limit, text last laid out in frame 10 goes once frame_ reaches 131.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rd
