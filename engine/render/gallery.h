#pragma once
// Picture sheets for review: named sections (sprites, arenas, weapons, characters, screens...)
// that write PNGs into a folder. Modules add their section with RegisterGallerySection; the
// gallery command runs them headless.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rd {

class Painter;
class Renderer;
class World;

class Gallery {
 public:
  Gallery(World& world, Renderer& renderer, std::string outDir);

  World& world() { return world_; }
  Renderer& renderer() { return renderer_; }
  // The section being run; files go to outDir/section/.
  void SetSection(std::string section) { section_ = std::move(section); }

  // Clears to background, lets draw paint in screen pixels and writes NAME.png.
  bool Draw(const std::string& name, const std::function<void(Painter&)>& draw,
            Color background = Color::Rgb(0xe8ecf0));
  // Runs the world for that many frames (of 1/50 s) and writes the last one as NAME.png.
  bool Capture(const std::string& name, int frames = 1);

  // A section that cannot go on says why; the command then fails.
  void Fail(const std::string& why) { errors_.push_back(section_ + ": " + why); }

  int written() const { return written_; }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::string PathFor(const std::string& name) const;
  World& world_;
  Renderer& renderer_;
  std::string outDir_;
  std::string section_;
  int written_ = 0;
  std::vector<std::string> errors_;
};

using GallerySection = std::function<void(Gallery&)>;
// Registering a name again replaces its section.
void RegisterGallerySection(const std::string& name, GallerySection section);
const std::map<std::string, GallerySection>& GallerySections();

}  // namespace rd
