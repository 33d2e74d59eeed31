#include "engine/services/prefs_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/services/data_dir.h"
#include "engine/services/sqlite_pref_store.h"

namespace rd {
namespace {

// The shortest decimal that reads back as the same float, so 0.1f prints as 0.1.
nlohmann::json FloatJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

nlohmann::json ValueJson(const PrefValue& value) {
  if (auto* i = std::get_if<int>(&value)) return *i;
  if (auto* f = std::get_if<float>(&value)) return FloatJson(*f);
  return std::get<std::string>(value);
}

}  // namespace

std::string PrefsToJson(const PrefStore& prefs) {
  nlohmann::json object = nlohmann::json::object();
  for (auto& entry : prefs.Entries()) object[entry.key] = ValueJson(entry.value);
  // Stored text is not checked for UTF-8 on the way in; bad bytes print as U+FFFD.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> DumpPrefsFolder(const std::string& dataDir, std::string* error) {
  std::string path = PrefsFilePath(dataDir);
  std::error_code ec;
  if (!std::filesystem::is_directory(dataDir, ec)) {
    *error = "no data folder " + dataDir;
    return std::nullopt;
  }
  if (!std::filesystem::exists(path, ec)) {
    *error = ec ? path + ": " + ec.message() : dataDir + " holds no saved preferences (no " + path + ")";
    return std::nullopt;
  }
  auto store = SqlitePrefStore::OpenReadOnly(path, error);
  if (!store) return std::nullopt;
  return PrefsToJson(*store);
}

}  // namespace rd
