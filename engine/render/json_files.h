#pragma once
// Reading the data files of a folder of JSON documents (sprite atlases, rigs), with errors that
// name the file.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/file_stamp.h"

namespace rd {

// The document in path; null with "path: cannot open" or "path: not valid JSON" added to errors.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::vector<std::string>* errors);

// The *.json files of dir in name order; false with "dir: cannot read the <what> folder" added to
// errors when the folder cannot be read.
bool ListJsonFiles(const std::string& dir, const std::string& what, std::vector<std::string>* files,
                   std::vector<std::string>* errors);

// Reads path and hands its document and file name to load, unless `loaded` holds it as read
// before and unchanged since (then true at once); a file loaded without error is noted in it.
bool LoadChangedFile(LoadedFiles& loaded, const std::string& path, std::vector<std::string>* errors,
                     const std::function<bool(const nlohmann::json&, const std::string&)>& load);

}  // namespace rd
