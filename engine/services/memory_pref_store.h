#pragma once
// Preferences held in memory only: the default of a fresh world, the fake of the tests, and the
// stand-in when the preference file cannot be used.
#include <map>

#include "engine/services/services.h"

namespace rd {

class MemoryPrefStore final : public PrefStore {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  std::vector<PrefEntry> Entries() const override;
  bool CopyRow(const std::string& from, const std::string& to) override;

 private:
  // The value of key when it holds a T, else null: a key of another type reads as missing.
  template <class T>
  const T* Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }
  std::map<std::string, PrefValue> values_;
};

}  // namespace rd
