#pragma once
// The story's rules for picking a level and paying the reward track, apart from the screen so
// they read (and test) as plain functions.
#include <optional>
#include <vector>

#include "game/modes/story/data_story.h"
#include "game/modes/story/story_content.h"

namespace game {

struct Database;
struct Setting;

inline bool IsBossLevel(int level) { return level == 4 || level == 9; }

// A level can be picked while it has fewer than three stars and is not beyond the frontier
// (once the story is finished, every level short of three stars).
bool LevelSelectable(const DataStory& story, int world, int level, bool storyFinished);
// The computer's level: 1 for the first four opponents, 2 up to the eighth, 3 for the last, and
// two more per world, at most 9.
int StoryAiLevel(int world, int level);
// A replayed opponent gets 15 % more health per star already earned.
float StoryHealthFactor(int stars);
// The boss line of a boss level: 2w for the fifth opponent, 2w + 1 for the tenth.
int BossLineIndex(int world, int level);

// The reward entry due now: the next unpaid entry once the points have reached its target
// (a target passed on the way still pays); nothing when none is due or the track is all paid.
std::optional<int> RewardDue(const DataStory& story, const std::vector<RewardStoryMode>& track);
// Pays the entry into the profile and marks it paid on the record.
void PayReward(Database& db, const Setting& setting, const RewardStoryMode& reward, DataStory& story);

}  // namespace game
