#pragma once
// The story progress: the stars of every level of every world, the frontier (the next unbeaten
// opponent) and the reward track's counters. Stored as one JSON text ("data_storymode") with its
// keys in the order declared here.
#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr int kMaxStars = 3;

struct DataWorldMap {
  std::vector<int> level;  // stars per level, 0 to 3
};

struct DataStory {
  std::vector<DataWorldMap> worldMap;
  int curWorldMap = 0;     // world of the frontier
  int curProgress = 0;     // level of the frontier within its world
  int progressReward = 0;  // points on the reward track, one per starred win
  int curIndexReward = 0;  // the next reward entry to pay

  // The stars of that level; 0 outside the record.
  int Stars(int world, int level) const;
  bool HasLevel(int world, int level) const;
  int FrontierIndex(int levelsPerWorld) const { return curProgress + curWorldMap * levelsPerWorld; }
};

// A record of `worlds` worlds of `levels` empty levels, all counters 0.
DataStory NewDataStory(int worlds, int levels);

// Brings a stored record up to the content: missing worlds and levels are added empty, stars
// are held within 0..3, counters at or above 0 and the frontier inside the worlds. Worlds and
// levels beyond the content are kept, so a later content update finds them again.
void GrowDataStory(DataStory& story, int worlds, int levels);

std::string DataStoryToJson(const DataStory& story);
// Null when the text is not a story record (a missing key reads as its start value).
std::optional<DataStory> DataStoryFromJson(const std::string& text);

// What a won story match did to the record.
enum class StoryWin {
  Unchanged,   // the level already had three stars (or is not in the record)
  Starred,     // a replayed level earned a star
  Advanced,    // the frontier moved to the next level of its world
  NextWorld,   // the frontier moved to the first level of the next world
  Finished,    // the last level of the last world was beaten for the first time
};

// One more star for the won level and, when it was the frontier, the frontier moves on; every
// earned star is a point on the reward track.
StoryWin ApplyStoryWin(DataStory& story, int world, int level, int worlds, int levelsPerWorld);

}  // namespace game
