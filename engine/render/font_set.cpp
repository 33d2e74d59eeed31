/*
 * Finds a regular and a bold file for each script and opens fonts from them on demand. Open
 * records the paths, insists on Latin as the fallback and starts SDL_ttf, and Get then keeps one
 * font per script, pixel size and weight in open_. The set owns these fonts and closes them when
 * destroyed, so pointers from Get must not outlive it.
 */
#include "engine/render/font_set.h"

#include <filesystem>

#include "engine/core/log.h"

namespace rd {

namespace {

struct Family {
  Script script;
  const char* regular;
  const char* bold;
  const char* harfBuzzScript;  // ISO 15924 tag for shaping
};

constexpr Family kFamilies[] = {
    {Script::kLatin, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "Latn"},
    {Script::kArabic, "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "Arab"},
    {Script::kThai, "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "Thai"},
    {Script::kDevanagari, "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "Deva"},
    {Script::kCjk, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "Hani"},
};

std::string FindFile(const std::vector<std::string>& dirs, const char* name) {
  for (const auto& dir : dirs) {
    std::error_code ec;
    auto path = std::filesystem::path(dir) / name;
    // The error code overload reports a missing or unreadable directory as no file instead of
    // throwing. The first directory with the file wins.
    if (std::filesystem::is_regular_file(path, ec)) return path.string();
  }
  return {};
}

const Family& FamilyOf(Script s) {
  for (const auto& f : kFamilies)
    if (f.script == s) return f;
  return kFamilies[0];
}

}  // namespace

std::vector<std::string> DefaultFontDirs() {
  return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
          "/usr/share/fonts/truetype/noto-cjk", "/usr/share/fonts/opentype/noto-cjk"};
}

std::unique_ptr<FontSet> FontSet::Open(const std::vector<std::string>& dirs, std::string* error) {
  std::unique_ptr<FontSet> set(new FontSet());
  for (const Family& f : kFamilies) {
    std::string regular = FindFile(dirs, f.regular);
    // Without a regular file the script is left out, even if its bold exists, and Get uses Latin
    // for it.
    if (regular.empty()) continue;
    std::string bold = FindFile(dirs, f.bold);
    set->files_[f.script] = {regular, bold.empty() ? regular : bold};
  }
  if (!set->Has(Script::kLatin)) {
    std::string where;
    for (const auto& d : dirs) where += (where.empty() ? "" : ", ") + d;
    *error = std::string("font ") + kFamilies[0].regular + " not found in " + where +
             " (install the fonts-noto-core package)";
    return nullptr;
  }
  // Starts SDL_ttf only if nothing else has.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  return set;
}

FontSet::~FontSet() {
  // Null entries stand for fonts that failed to open.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontSet::Get(Script script, int pixelSize, bool bold) {
  // Done before the key is made, so scripts without files share the Latin fonts, and files_.at
  // below finds an entry.
  if (!Has(script)) script = Script::kLatin;
  auto key = std::make_tuple(script, pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const Files& files = files_.at(script);
  const std::string& file = bold ? files.bold : files.regular;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    // Kept as failed, so a damaged file costs one line and no retry per label and frame.
    open_[key] = nullptr;
    // Each size of a damaged file gets its own null entry, but the file is logged once.
    if (unusable_.insert(file).second)
      rd::Log(rd::LogLevel::kWarning, "text", "cannot use the font %s (%s); its text is not drawn", file.c_str(),
              TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Script and direction are set once per font, which works because the cache key includes the
  // script.
  TTF_SetFontScriptName(font, FamilyOf(script).harfBuzzScript);
  TTF_SetFontDirection(font, IsRightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  open_[key] = font;
  return font;
}

}  // namespace rd
