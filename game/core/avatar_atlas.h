#pragma once
// A named set of avatar pictures. Pictures are vector drawings referred to by name, so an atlas
// answers with the name of the picture it holds for an entry, or nothing.
#include <map>
#include <optional>
#include <string>

namespace game {

class AvatarAtlas {
 public:
  AvatarAtlas() = default;

  std::optional<std::string> Find(const std::string& name) const {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) return std::nullopt;
    return found->second;
  }
  // An entry whose picture carries its own name, or another picture's name.
  void Add(const std::string& name) { Add(name, name); }
  void Add(const std::string& name, std::string picture) { pictures_[name] = std::move(picture); }

 private:
  std::map<std::string, std::string> pictures_;
};

}  // namespace game
