/*
 * Stamps a file by its size and change time, and compares that with the stamp kept per path at
 * loading.
 */
#include "engine/core/file_stamp.h"

#include <filesystem>

namespace rd {

std::string FileStamp(const std::string& path) {
  std::error_code sizeError, timeError;
  auto size = std::filesystem::file_size(path, sizeError);
  auto changed = std::filesystem::last_write_time(path, timeError);
  if (sizeError || timeError) return {};
  return std::to_string(size) + ":" + std::to_string(changed.time_since_epoch().count());
}

}  // namespace rd

namespace rd {

bool LoadedFiles::Unchanged(const std::string& path) const {
  auto it = seen_.find(path);
  if (it == seen_.end()) return false;
  std::string now = FileStamp(path);
  // An empty stamp is a failed lookup; two failures would compare equal, so it never counts as
  // unchanged.
  return !now.empty() && now == it->second.stamp;
}

void LoadedFiles::Loaded(const std::string& path) {
  seen_[path] = {FileStamp(path), std::filesystem::path(path).filename().string()};
}

void LoadedFiles::Forget(std::string_view fileName) {
  // Keys are paths, so one name may drop entries from several folders.
  std::erase_if(seen_, [fileName](const auto& item) { return item.second.fileName == fileName; });
}

}  // namespace rd
