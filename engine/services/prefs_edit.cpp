/*
 * Reads typed text into a preference value, and runs a caller's edit on the store of a data
 * folder. The edit goes through fixed steps: make the folder, take its lock, open the store, run
 * the edit, check that it was saved. The lock is declared before the store, so on return the store
 * closes while the lock is still held.
 */
#include "engine/services/prefs_edit.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/services/data_dir.h"
#include "engine/services/data_dir_lock.h"
#include "engine/services/sqlite_pref_store.h"

namespace rd {

std::optional<PrefValue> ParsePrefValue(const std::string& type, const std::string& text, std::string* error) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (type == "string") return PrefValue(text);
  if (type == "int") {
    long long value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // Parsing stops at the first character that does not belong, so "12x" leaves stop short of
    // end; "3000000000" parses but exceeds INT_MAX.
    if (ec == std::errc() && stop == end && !text.empty() && value >= INT_MIN && value <= INT_MAX)
      return PrefValue(static_cast<int>(value));
    *error = "\"" + text + "\" is not a whole number that fits an int";
    return std::nullopt;
  }
  if (type == "float") {
    double value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // Checked as a double before narrowing: "1e39" parses, but is beyond FLT_MAX.
    if (ec == std::errc() && stop == end && !text.empty() && std::isfinite(value) && std::fabs(value) <= FLT_MAX)
      return PrefValue(static_cast<float>(value));
    *error = "\"" + text + "\" is not a finite number that fits a float";
    return std::nullopt;
  }
  *error = "unknown type \"" + type + "\" (int, float or string)";
  return std::nullopt;
}

PrefsEditResult EditPrefsFolder(const std::string& dataDir, const std::function<void(PrefStore&)>& edit,
                                std::string* error) {
  if (!EnsureDirectory(dataDir, error)) return PrefsEditResult::kFailed;
  bool inUse = false;
  std::unique_ptr<DataDirLock> lock = DataDirLock::Acquire(dataDir, &inUse, error);
  // Tested before the null check, so that a held folder is told apart from other failures.
  if (inUse) return PrefsEditResult::kFolderInUse;
  if (!lock) return PrefsEditResult::kFailed;
  auto store = SqlitePrefStore::Open(PrefsFilePath(dataDir), error);
  if (!store) return PrefsEditResult::kFailed;
  edit(*store);
  if (!store->saving()) {
    *error = "the change could not be saved in " + store->path();
    return PrefsEditResult::kFailed;
  }
  return PrefsEditResult::kDone;
}

}  // namespace rd
