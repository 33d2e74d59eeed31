#include "engine/audio/clip_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/synth.h"

namespace rd {

namespace {

std::vector<std::filesystem::path> RecipeFiles(const std::string& dir, std::vector<std::string>& errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (ec) errors.push_back(dir + ": " + ec.message());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

ClipFolder RenderClipFolder(const std::string& dir, int sampleRate) {
  ClipFolder out;
  for (const auto& path : RecipeFiles(dir, out.errors)) {
    std::ifstream in(path);
    nlohmann::json recipes = nlohmann::json::parse(in, nullptr, false);
    if (!recipes.is_object()) {
      out.errors.push_back(path.string() + ": not a JSON object of recipes");
      continue;
    }
    for (auto& [name, recipe] : recipes.items()) {
      std::string error;
      if (auto clip = RenderRecipe(name, recipe, sampleRate, &error)) out.clips.push_back(std::move(*clip));
      else out.errors.push_back(path.filename().string() + ": " + error);
    }
  }
  return out;
}

}  // namespace rd
