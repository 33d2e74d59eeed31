/*
 * Lists, reads and parses JSON files, adding failures to the caller's error list. The loader ties
 * this to a record of files already read, so an unchanged file costs no parsing.
 */
#include "engine/render/json_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace rd {

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::vector<std::string>* errors) {
  std::ifstream in(path);
  if (!in) {
    errors->push_back(path + ": cannot open");
    return std::nullopt;
  }
  // The false turns off parse exceptions; broken text comes back as a discarded value instead.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    errors->push_back(path + ": not valid JSON");
    return std::nullopt;
  }
  return doc;
}

bool ListJsonFiles(const std::string& dir, const std::string& what, std::vector<std::string>* files,
                   std::vector<std::string>* errors) {
  // With an error code, a folder that cannot be opened gives an empty loop rather than an
  // exception, so the check comes after it.
  std::error_code ec;
  files->clear();
  for (auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") files->push_back(entry.path().string());
  if (ec) {
    errors->push_back(dir + ": cannot read the " + what + " folder");
    return false;
  }
  // Directory order is unspecified; sorting makes the load order repeatable.
  std::sort(files->begin(), files->end());
  return true;
}

bool LoadChangedFile(LoadedFiles& loaded, const std::string& path, std::vector<std::string>* errors,
                     const std::function<bool(const nlohmann::json&, const std::string&)>& load) {
  if (loaded.Unchanged(path)) return true;
  auto doc = ReadJsonFile(path, errors);
  // A failed read or load returns before the file is noted, so it is not recorded as loaded.
  if (!doc || !load(*doc, std::filesystem::path(path).filename().string())) return false;
  loaded.Loaded(path);
  return true;
}

}  // namespace rd
