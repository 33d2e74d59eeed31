/*
 * Keeps preferences in values_ alone, with nothing written to disk here. Each typed getter returns
 * the caller's fallback when Find gives null.
 */
#include "engine/services/memory_pref_store.h"

namespace rd {

bool MemoryPrefStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

int MemoryPrefStore::GetInt(const std::string& key, int fallback) const {
  const int* v = Find<int>(key);
  return v ? *v : fallback;
}

float MemoryPrefStore::GetFloat(const std::string& key, float fallback) const {
  const float* v = Find<float>(key);
  return v ? *v : fallback;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : fallback;
}

bool MemoryPrefStore::CopyRow(const std::string& from, const std::string& to) {
  auto it = values_.find(from);
  if (it == values_.end()) return false;
  // Copied out before values_[to] may insert a row, so nothing depends on the iterator surviving
  // that; copying a key onto itself leaves its value as it was.
  PrefValue copy = it->second;
  values_[to] = std::move(copy);
  return true;
}

std::vector<PrefEntry> MemoryPrefStore::Entries() const {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  for (auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

}  // namespace rd
