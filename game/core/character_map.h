#pragma once
// The characters by id, in the order they were added (the order the profile stores them in).
// Entries are shared with the stored pairs so a change through either is seen by both.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/character_db.h"

namespace game {

class CharacterMap {
 public:
  using Entry = std::pair<std::string, std::shared_ptr<CharacterDB>>;

  // Adds the pair unless the id is already there; false when it was.
  bool Add(std::string id, std::shared_ptr<CharacterDB> item);
  // The item of that id, or null.
  CharacterDB* Find(std::string_view id) const;
  std::shared_ptr<CharacterDB> FindShared(std::string_view id) const;
  bool Contains(std::string_view id) const { return Find(id) != nullptr; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;  // a roster is a few dozen ids: a scan beats hashing here
};

}  // namespace game
