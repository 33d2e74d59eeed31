/*
 * Writes pictures as PNG files, counting those saved and collecting error texts for the caller to
 * read afterwards. One route paints straight through the painter, the other steps the world and
 * asks the renderer for a screenshot. Both build the file path from the current section, so the
 * section has to be set before drawing.
 */
#include "engine/render/gallery.h"

#include <filesystem>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace rd {

namespace {

// Built on the first call, so a section can register even while other files' static objects are
// being initialised.
std::map<std::string, GallerySection>& Sections() {
  static std::map<std::string, GallerySection> sections;
  return sections;
}

}  // namespace

Gallery::Gallery(World& world, Renderer& renderer, std::string outDir)
    : world_(world), renderer_(renderer), outDir_(std::move(outDir)) {}

std::string Gallery::PathFor(const std::string& name) const {
  std::filesystem::path dir = std::filesystem::absolute(outDir_);
  if (!section_.empty()) dir /= section_;
  return (dir / (name + ".png")).string();
}

bool Gallery::Draw(const std::string& name, const std::function<void(Painter&)>& draw,
                   Color background) {
  Painter& p = renderer_.painter();
  p.Clear(background);
  draw(p);
  // The painter batches triangles; without this flush the last shapes would be absent from the
  // picture.
  p.Flush();
  std::string error;
  if (!renderer_.window().SaveScreenshot(PathFor(name), &error)) {
    errors_.push_back(error);
    return false;
  }
  ++written_;
  return true;
}

bool Gallery::Capture(const std::string& name, int frames) {
  // This text stands unless the callback replaces it, so zero frames counts as a failure; an empty
  // string means success.
  std::string error = "no frame was drawn";
  for (int i = 0; i < frames; ++i) {
    if (i + 1 == frames)
      renderer_.RequestScreenshot(PathFor(name), [&](const std::string& e) { error = e; });
    world_.Frame(1.f / 50.f);
  }
  if (!error.empty()) {
    errors_.push_back(PathFor(name) + ": " + error);
    return false;
  }
  ++written_;
  return true;
}

void RegisterGallerySection(const std::string& name, GallerySection section) {
  Sections()[name] = std::move(section);
}

const std::map<std::string, GallerySection>& GallerySections() { return Sections(); }

}  // namespace rd
