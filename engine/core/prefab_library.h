#pragma once
// Loads prefab files from a folder, each parsed and checked once and then kept. A file that fails
// is kept failed with its errors, so a bad prefab costs one parse and one report, not one a spawn.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/core/registry.h"

namespace rd {

class PrefabLibrary {
 public:
  explicit PrefabLibrary(std::string root, const ComponentRegistry& registry = ComponentRegistry::Global());

  // The prefab in file (a name relative to the root, e.g. "weapons/sword.json"), or null; errors,
  // if given, receives why ("file: /json/pointer: message", one a line).
  std::shared_ptr<const Prefab> Load(std::string_view file, std::vector<std::string>* errors = nullptr);
  // A prefab from a document in memory, cached under the name file like a loaded one.
  std::shared_ptr<const Prefab> Add(std::string file, const nlohmann::json& document,
                                    std::vector<std::string>* errors = nullptr);
  // Forgets every cached prefab (copies already made are not affected).
  void Clear() { cache_.clear(); }

  // Whether file is cached or exists under the root (without loading it).
  bool Knows(const std::string& file) const;
  const std::string& root() const { return root_; }
  const ComponentRegistry& registry() const { return registry_; }

  // The library of the game's assets/prefabs folder, using the global registry.
  static PrefabLibrary& Default();

 private:
  friend class PrefabParser;
  struct Entry {
    std::shared_ptr<const Prefab> prefab;
    std::vector<std::string> errors;
  };
  // A nested file while its parent is being parsed; a file already on the way in is a loop.
  std::shared_ptr<const Prefab> LoadNested(const std::string& file, std::string* error);
  const Entry& Parse(const std::string& file, const nlohmann::json& document);
  bool ReadDocument(const std::string& file, nlohmann::json* document, std::string* error) const;

  std::string root_;
  const ComponentRegistry& registry_;
  std::map<std::string, Entry, std::less<>> cache_;
  std::set<std::string, std::less<>> loading_;
};

// Why a prefab file name is refused ("" when it is fine): names stay inside the prefab folder.
std::string CheckPrefabFileName(std::string_view file);

}  // namespace rd
