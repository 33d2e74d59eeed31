#pragma once
// The game's data files under one folder (assets/). Paths are relative with '/' separators and may
// leave out the extension, as data refers to them ("Strings/strings" finds Strings/strings.xml).
// A path that could reach outside the folder (absolute, or with a ".." part) finds nothing.
#include "engine/services/services.h"

namespace rd {

class FileResources final : public Resources {
 public:
  explicit FileResources(std::string root) : root_(std::move(root)) {}

  std::optional<std::string> ReadText(const std::string& path) const override;
  // The file a path names ("" for a rejected path); the plain joined path when no file matches.
  std::string FullPath(const std::string& path) const override;
  const std::string& root() const { return root_; }

  // True for a relative path that stays inside the folder it is joined to.
  static bool IsContainedPath(const std::string& path);

 private:
  std::optional<std::string> Existing(const std::string& path) const;
  std::string root_;
};

}  // namespace rd
