#pragma once
// A named set of avatar pictures. Pictures are vector drawings referred to by name, so an atlas
// answers with the name of the picture it holds, or nothing.
#include <optional>
#include <set>
#include <string>

namespace game {

class AvatarAtlas {
 public:
  AvatarAtlas() = default;
  explicit AvatarAtlas(std::set<std::string> names) : names_(std::move(names)) {}

  std::optional<std::string> Find(const std::string& name) const {
    if (!names_.count(name)) return std::nullopt;
    return name;
  }
  void Add(std::string name) { names_.insert(std::move(name)); }

 private:
  std::set<std::string> names_;
};

}  // namespace game
