#pragma once
// The live story progress of this run and its place in the preference store: read (or made and
// stored) once at the manager's start, stored after every win and every paid reward. These are
// the global manager's story operations; the manager reaches them through its hooks.
#include <string>

#include "game/modes/story/data_story.h"

namespace rd {
class PrefStore;
}

namespace game {

struct Setting;

class StoryStore {
 public:
  static constexpr const char* kEndStoryKey = "end_story";
  // Where an unreadable stored record is kept (a number is added when that key is taken).
  static constexpr const char* kUnreadableKey = "data_storymode_unreadable";

  static DataStory& dataStory();

  // Parses the stored record and grows it to the settings' worlds and levels, or makes a new one
  // and stores it at once. An unreadable record is kept aside and play starts over.
  static void ReadDataStory(rd::PrefStore& prefs, const Setting& setting);
  static void SaveDataStory(rd::PrefStore& prefs);
  // The won story match at (world, level): a star, the frontier, "end_story" after the last
  // level; the record is stored whatever happened.
  static StoryWin WinStory(rd::PrefStore& prefs, const Setting& setting, int world, int level);
  static bool StoryFinished(const rd::PrefStore& prefs);

  // Frontier index: the frontier's level counted over all worlds.
  static int GetIndexStoryMode(const Setting& setting);
  // The selected level's index, counted the same way.
  static int GetCurrentIndexStoryMode(const Setting& setting, int world, int level);

  // The same on the running game's manager and store (nothing without a manager).
  static void ReadDataStory();
  static void SaveDataStory();
  static void WinStory();
};

// Fills the global manager's story hooks.
void InstallStoryHooks();

}  // namespace game
