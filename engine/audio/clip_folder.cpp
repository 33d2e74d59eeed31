#include "engine/audio/clip_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/audio/synth.h"
#include "engine/core/file_stamp.h"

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

// What the folder holds: each recipe file's name, size and time of change.
std::string FolderStamp(const std::string& dir) {
  std::vector<std::string> ignored;
  std::string stamp;
  for (const auto& path : RecipeFiles(dir, ignored)) stamp += path.filename().string() + "=" + FileStamp(path) + ";";
  return stamp;
}

}  // namespace

std::shared_ptr<const ClipFolder> SharedClipFolder(const std::string& dir, int sampleRate, ClipRendering rendering) {
  struct Made {
    std::string stamp;
    std::shared_ptr<const ClipFolder> folder;
  };
  static std::mutex guard;
  static std::map<std::tuple<std::string, int, ClipRendering>, Made> made;
  std::string stamp = FolderStamp(dir);
  std::lock_guard<std::mutex> lock(guard);
  Made& entry = made[{dir, sampleRate, rendering}];
  if (!entry.folder || entry.stamp != stamp) {
    entry.folder = std::make_shared<const ClipFolder>(RenderClipFolder(dir, sampleRate, rendering));
    entry.stamp = std::move(stamp);
  }
  return entry.folder;
}

ClipFolder RenderClipFolder(const std::string& dir, int sampleRate, ClipRendering rendering) {
  ClipFolder out;
  std::map<std::string, std::string> fileOfClip;  // a clip name taken by an earlier file
  for (const auto& path : RecipeFiles(dir, out.errors)) {
    std::ifstream in(path);
    nlohmann::json recipes = nlohmann::json::parse(in, nullptr, false);
    if (!recipes.is_object()) {
      out.errors.push_back(path.string() + ": not a JSON object of recipes");
      continue;
    }
    for (auto& [name, recipe] : recipes.items()) {
      // Each family of sounds may keep a file of its own; two files naming one clip is a fault
      // of the data, named here, and the first file's recipe stays the one played.
      auto [taken, isNew] = fileOfClip.emplace(name, path.filename().string());
      if (!isNew) {
        out.errors.push_back(path.filename().string() + ": clip \"" + name + "\" is already defined in " + taken->second);
        continue;
      }
      std::string error;
      if (auto clip = RenderRecipe(name, recipe, sampleRate, &error, rendering)) out.clips.push_back(std::move(*clip));
      else out.errors.push_back(path.filename().string() + ": " + error);
    }
  }
  return out;
}

}  // namespace rd
