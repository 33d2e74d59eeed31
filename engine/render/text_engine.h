#pragma once
// Sets UTF-8 text with markup into lines and keeps the rendered pieces as textures, so text that
// stays on screen is rasterised once. Textures unused for a while are dropped at frame end.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/font_set.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"

namespace rd {

class TextEngine {
 public:
  // Null with a message in *error when the fonts are missing.
  static std::unique_ptr<TextEngine> Create(SDL_Renderer* renderer, std::string* error,
                                            const std::vector<std::string>& fontDirs = DefaultFontDirs());
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Pieces in screen pixels for text drawn at `scale` screen pixels per unit; wrapWidth in
  // screen pixels, 0 for no wrapping. The textures stay valid until the next EndFrame.
  TextLayout Layout(std::string_view utf8, const TextStyle& style, float scale, float wrapWidth);
  // Call once per frame after presenting.
  void EndFrame();
  size_t cachedTextures() const { return cache_.size(); }

 private:
  struct Unit;
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long lastUsed = 0;
  };
  TextEngine(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts);
  std::vector<std::vector<Unit>> BreakLines(std::string_view utf8, const TextStyle& style,
                                            float scale, float wrapWidth);
  const Cached& Render(const Unit& unit, bool bold);
  int Width(const Unit& unit, bool bold);
  bool HasGlyph(Script script, int px, char32_t cp);

  SDL_Renderer* renderer_;
  std::unique_ptr<FontSet> fonts_;
  std::unordered_map<std::string, Cached> cache_;
  long frame_ = 0;
};

}  // namespace rd
