#pragma once
// The system Noto fonts, one family per writing system, opened on demand per pixel size.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "engine/render/script.h"

namespace rd {

// Where Debian's fonts-noto-core and fonts-noto-cjk put their files.
std::vector<std::string> DefaultFontDirs();

class FontSet {
 public:
  // Looks the families up in dirs. The Latin family is required (error names the missing file
  // and the package); other scripts fall back to it when their file is absent.
  static std::unique_ptr<FontSet> Open(const std::vector<std::string>& dirs, std::string* error);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Null when the file cannot be used as a font (damaged, or unreadable since Open); that is
  // reported once per file on stderr.
  TTF_Font* Get(Script script, int pixelSize, bool bold);
  bool Has(Script script) const { return files_.count(script) > 0; }

 private:
  struct Files {
    std::string regular, bold;
  };
  FontSet() = default;
  std::map<Script, Files> files_;
  std::map<std::tuple<Script, int, bool>, TTF_Font*> open_;  // null: failed to open
  std::set<std::string> unusable_;
};

}  // namespace rd
