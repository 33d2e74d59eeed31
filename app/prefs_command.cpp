// `ragduel prefs [--data-dir DIR] dump | set KEY TYPE VALUE | delete KEY`: the saved preferences
// as one JSON object, read without writing anything (also from a read-only folder, and while a
// game runs on it); or one of them changed, which a running game's folder refuses.
#include <cstdio>

#include "app/commands.h"
#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/services/data_dir.h"
#include "engine/services/prefs_edit.h"
#include "engine/services/prefs_json.h"

namespace {

// Runs one preferences action on a data folder and turns the outcome into an exit code.
// PrefsCommand checks the word count and settles the folder before anything touches it, then hands
// over to Dump, Set or Delete. Set and Delete each wrap their change in a callback and pass it to
// Edit, which maps the result to a code. Bad arguments give 2, a failed read or edit 1, and a
// folder in use its own code.
constexpr const char* kUsage =
    "usage: ragduel prefs [--data-dir DIR] dump\n"
    "       ragduel prefs [--data-dir DIR] set KEY int|float|string VALUE\n"
    "       ragduel prefs [--data-dir DIR] delete KEY\n";

int Dump(const std::string& dataDir) {
  std::string error;
  auto json = rd::DumpPrefsFolder(dataDir, &error);
  if (!json) {
    rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
    return 1;
  }
  std::printf("%s\n", json->c_str());
  return 0;
}

int Edit(const std::string& dataDir, const std::function<void(rd::PrefStore&)>& edit) {
  std::string error;
  switch (rd::EditPrefsFolder(dataDir, edit, &error)) {
    case rd::PrefsEditResult::kDone:
      return 0;
    case rd::PrefsEditResult::kFolderInUse:
      rd::Log(rd::LogLevel::kError, "ragduel", "the data folder %s is in use by a running ragduel; close it first",
                   dataDir.c_str());
      return rd::kExitDataFolderInUse;
    case rd::PrefsEditResult::kFailed:
      break;
  }
  rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
  return 1;
}

int Set(const std::string& dataDir, const std::vector<std::string>& words) {
  std::string error;
  // Parsed before Edit is called, so a value that doesn't fit its type returns 2 with the folder
  // untouched.
  auto value = rd::ParsePrefValue(words[3], words[4], &error);
  if (!value) {
    rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
    return 2;
  }
  const std::string& key = words[2];
  return Edit(dataDir, [&](rd::PrefStore& prefs) {
    // The type held by the parsed value picks the setter. The last branch assumes a string:
    // std::get would throw if a fourth type were added.
    if (auto* i = std::get_if<int>(&*value)) prefs.SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&*value)) prefs.SetFloat(key, *f);
    else prefs.SetString(key, std::get<std::string>(*value));
  });
}

int Delete(const std::string& dataDir, const std::string& key) {
  return Edit(dataDir, [&](rd::PrefStore& prefs) {
    // Gone already is what was asked for; the note catches a mistyped key.
    if (!prefs.HasRow(key)) rd::Log(rd::LogLevel::kWarning, "ragduel", "no preference \"%s\" was stored", key.c_str());
    prefs.DeleteKey(key);
  });
}

}  // namespace

int PrefsCommand(const rd::Args& args) {
  const auto& words = args.positional();
  std::string action = words.size() >= 2 ? words[1] : "";
  // Counts are exact and include the command word: "prefs set volume int 5" is five. An unquoted
  // string value with a space makes six and gets the usage text.
  bool wellFormed = (action == "dump" && words.size() == 2) || (action == "set" && words.size() == 5) ||
                    (action == "delete" && words.size() == 3);
  if (!wellFormed) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Get's fallback is also "", so only Has tells an empty --data-dir from an absent one.
  if (args.Has("data-dir") && args.Get("data-dir", "").empty()) {
    rd::Log(rd::LogLevel::kError, "ragduel", "--data-dir expects a folder, got \"\"");
    return 2;
  }
  std::string dataDir = rd::ResolveDataDir(args.Get("data-dir", ""));
  if (dataDir.empty()) {
    rd::Log(rd::LogLevel::kError, "ragduel", "no data folder: give --data-dir DIR");
    return 2;
  }
  if (action == "dump") return Dump(dataDir);
  if (action == "set") return Set(dataDir, words);
  return Delete(dataDir, words[2]);
}
