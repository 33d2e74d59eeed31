/*
 * Maps file names to parsed prefabs, keeping failures in cache_ beside successes. Load answers
 * from the cache or reads the JSON and hands it to Parse, while Add gives Parse a document from
 * memory. Parse runs a PrefabParser, which calls back into LoadNested for prefabs inside prefabs,
 * so parsing recurses. During that recursion loading_ holds the files still being parsed.
 */
#include "engine/core/assets_dir.h"
#include "engine/core/prefab_library.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/prefab_parser.h"

namespace rd {

using nlohmann::json;

std::string CheckPrefabFileName(std::string_view file) {
  // Has to be first, since front() needs a character to look at.
  if (file.empty()) return "empty prefab file name";
  if (file.front() == '/' || file.find('\\') != std::string_view::npos || file.find(':') != std::string_view::npos)
    return "prefab file names are relative to the prefab folder, with '/' between folders";
  // Whole path parts are compared, so "a..b.json" passes while "a/../b.json" is refused.
  for (auto& part : std::filesystem::path(file))
    if (part == ".." || part == ".") return "prefab file names may not contain \".\" or \"..\" folders";
  return {};
}

PrefabLibrary::PrefabLibrary(std::string root, const ComponentRegistry& registry)
    : root_(std::move(root)), registry_(registry) {}

PrefabLibrary& PrefabLibrary::Default() {
  static PrefabLibrary library(rd::AssetsPath("prefabs"));
  return library;
}

bool PrefabLibrary::Knows(const std::string& file) const {
  std::error_code ec;
  // A file cached as failed counts as known too. The error_code form reports a bad path as false
  // instead of throwing.
  return cache_.count(file) || std::filesystem::is_regular_file(std::filesystem::path(root_) / file, ec);
}

std::shared_ptr<const Prefab> PrefabLibrary::Load(std::string_view file, std::vector<std::string>* errors) {
  std::string name(file);
  if (std::string bad = CheckPrefabFileName(name); !bad.empty()) {
    if (errors) *errors = {name + ": " + bad};
    return nullptr;
  }
  auto it = cache_.find(name);
  const Entry* entry = it != cache_.end() ? &it->second : nullptr;
  if (!entry) {
    json document;
    std::string error;
    if (ReadDocument(name, &document, &error)) entry = &Parse(name, document);
    else entry = &(cache_[name] = Entry{nullptr, {name + ": " + error}});
  }
  if (errors) *errors = entry->errors;
  return entry->prefab;
}

std::shared_ptr<const Prefab> PrefabLibrary::Add(std::string file, const json& document,
                                                 std::vector<std::string>* errors) {
  // Prefabs that nested the old version hold copies of its nodes, so they stay as they were until
  // parsed again.
  cache_.erase(file);
  const Entry& entry = Parse(file, document);
  if (errors) *errors = entry.errors;
  return entry.prefab;
}

std::shared_ptr<const Prefab> PrefabLibrary::LoadNested(const std::string& file, std::string* error) {
  if (std::string bad = CheckPrefabFileName(file); !bad.empty()) {
    *error = bad;
    return nullptr;
  }
  // If a.json nests b.json and b.json nests a.json, both names are in loading_ when a.json is
  // asked for again. Neither is cached before its parse ends, so without this test Load would
  // recurse forever.
  if (loading_.count(file)) {
    *error = "prefab \"" + file + "\" contains itself";
    return nullptr;
  }
  std::vector<std::string> errors;
  std::shared_ptr<const Prefab> prefab = Load(file, &errors);
  if (!prefab) {
    *error = "nested prefab \"" + file + "\" does not load";
    for (auto& e : errors) *error += "\n  " + e;
  }
  return prefab;
}

const PrefabLibrary::Entry& PrefabLibrary::Parse(const std::string& file, const json& document) {
  loading_.insert(file);
  PrefabParser parser(*this, file);
  std::vector<PrefabNode> nodes = parser.Parse(document);
  loading_.erase(file);
  Entry entry;
  entry.errors = std::move(parser.errors);
  // Prefab::root() needs at least one node, so an empty tree is stored as a failure.
  if (entry.errors.empty() && nodes.empty()) entry.errors.push_back(file + ": /: expected an object");
  // The prefab keeps a plain pointer to this library, which therefore has to outlive the links
  // made from it.
  if (entry.errors.empty()) entry.prefab = std::make_shared<const Prefab>(file, this, std::move(nodes));
  // The returned reference stays good while other files are added, because std::map does not move
  // its elements.
  return cache_[file] = std::move(entry);
}

bool PrefabLibrary::ReadDocument(const std::string& file, json* document, std::string* error) const {
  std::filesystem::path path = std::filesystem::path(root_) / file;
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(path, ec)) {
    *error = "cannot read the file";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    *document = json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {  // a syntax error, or a number beyond a double (1e999)
    *error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace rd
