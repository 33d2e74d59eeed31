/*
 * Finds and reads data files under root_. Both public lookups go through IsContainedPath before
 * the disk is touched, then Existing tries the extensions in turn; ReadText gives nothing for a
 * miss, while FullPath still returns the joined path.
 */
#include "engine/services/file_resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rd {
namespace {

// Order decides when several match: the exact name comes first, then .txt before .xml before
// .json.
const char* const kExtensions[] = {"", ".txt", ".xml", ".json"};

}  // namespace

bool FileResources::IsContainedPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Whole parts are compared, so "a/../b" is refused and "a/..b" passes.
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> FileResources::Existing(const std::string& path) const {
  if (!IsContainedPath(path)) return std::nullopt;
  for (const char* extension : kExtensions) {
    std::string full = root_ + "/" + path + extension;
    std::error_code ec;
    if (std::filesystem::is_regular_file(full, ec)) return full;
  }
  return std::nullopt;
}

std::optional<std::string> FileResources::ReadText(const std::string& path) const {
  auto full = Existing(path);
  if (!full) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FileResources::FullPath(const std::string& path) const {
  if (!IsContainedPath(path)) return "";
  return Existing(path).value_or(root_ + "/" + path);
}

}  // namespace rd
