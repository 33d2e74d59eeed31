/*
 * Holds the run's one story record and writes it to the preference store. The overloads that take
 * a store do the work; those without parameters get it from the running manager. ReadDataStory has
 * to come first: until then the record has no worlds, and a win would change nothing yet save that
 * empty record over the stored one.
 */
#include "game/modes/story/story_store.h"

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "game/core/manager.h"

namespace game {

DataStory& StoryStore::dataStory() {
  static DataStory record;
  return record;
}

namespace {

void KeepUnreadable(rd::PrefStore& prefs) {
  const std::string base = StoryStore::kUnreadableKey;
  std::string key = base;
  // Takes the first free key: the base name, then the same with _2, _3 and so on, so records kept
  // earlier are not overwritten.
  for (int n = 2; prefs.HasRow(key); ++n) key = base + '_' + std::to_string(n);
  prefs.CopyRow(Manager::jsonDataStory, key);
  rd::Log(rd::LogLevel::kWarning, "ragduel", "the stored story progress is unreadable; kept under \"%s\"", key.c_str());
}

}  // namespace

void StoryStore::ReadDataStory(rd::PrefStore& prefs, const Setting& setting) {
  DataStory& record = dataStory();
  if (prefs.HasKey(Manager::jsonDataStory)) {
    if (auto read = DataStoryFromJson(prefs.GetString(Manager::jsonDataStory))) {
      record = std::move(*read);
      // The grown record is not written back here; it reaches the store with the next save.
      GrowDataStory(record, setting.totalWorldMapStory, setting.totalEnemyStory);
      return;
    }
    // The copy has to be made before the save below, which writes the new record over the same
    // key.
    KeepUnreadable(prefs);
  }
  record = NewDataStory(setting.totalWorldMapStory, setting.totalEnemyStory);
  SaveDataStory(prefs);
}

void StoryStore::SaveDataStory(rd::PrefStore& prefs) { prefs.SetString(Manager::jsonDataStory, DataStoryToJson(dataStory())); }

StoryWin StoryStore::WinStory(rd::PrefStore& prefs, const Setting& setting, int world, int level) {
  StoryWin result = ApplyStoryWin(dataStory(), world, level, setting.totalWorldMapStory, setting.totalEnemyStory);
  // The record does not show this by its frontier, which rests on the last level before and after
  // the win, so a separate key marks the end.
  if (result == StoryWin::Finished) prefs.SetInt(kEndStoryKey, 1);
  SaveDataStory(prefs);
  return result;
}

bool StoryStore::StoryFinished(const rd::PrefStore& prefs) { return prefs.GetInt(kEndStoryKey) == 1; }

int StoryStore::GetIndexStoryMode(const Setting& setting) { return dataStory().FrontierIndex(setting.totalEnemyStory); }

int StoryStore::GetCurrentIndexStoryMode(const Setting& setting, int world, int level) {
  return level + world * setting.totalEnemyStory;
}

void StoryStore::ReadDataStory() {
  if (Manager* m = Manager::Existing()) ReadDataStory(rd::Services::Of(m->world()).prefs(), m->setting);
}

void StoryStore::SaveDataStory() {
  if (Manager* m = Manager::Existing()) SaveDataStory(rd::Services::Of(m->world()).prefs());
}

void StoryStore::WinStory() {
  if (Manager* m = Manager::Existing())
    WinStory(rd::Services::Of(m->world()).prefs(), m->setting, m->indexMapSelected, m->indexLevelSelected);
}

void InstallStoryHooks() {
  // Each hook looks the manager up when it is called, so the hooks can be filled before a manager
  // exists.
  ManagerHooks& hooks = Manager::hooks;
  hooks.readDataStory = [] { StoryStore::ReadDataStory(); };
  hooks.winStory = [] { StoryStore::WinStory(); };
  hooks.storyFrontierIndex = [] {
    Manager* m = Manager::Existing();
    return m ? StoryStore::GetIndexStoryMode(m->setting) : 0;
  };
}

}  // namespace game
