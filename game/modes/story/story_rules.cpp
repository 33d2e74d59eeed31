/*
 * Decides which levels can be picked, how strong an opponent is and which reward is due, using
 * only what is passed in. PayReward neither checks that an entry is due nor stores anything, so
 * the caller asks RewardDue first and saves afterwards.
 */
#include "game/modes/story/story_rules.h"

#include <algorithm>

#include "game/core/database.h"
#include "game/core/setting.h"

namespace game {

bool LevelSelectable(const DataStory& story, int world, int level, bool storyFinished) {
  if (!story.HasLevel(world, level) || story.Stars(world, level) >= kMaxStars) return false;
  // With the frontier at world 1, level 2 its index is 12: level 9 of world 0 (9) passes, level 3
  // of world 1 (13) does not.
  return storyFinished || level + world * kLevelsPerWorld <= story.FrontierIndex(kLevelsPerWorld);
}

int StoryAiLevel(int world, int level) {
  int base = level <= 3 ? 1 : level <= 8 ? 2 : 3;
  // World 2, level 5 gives 2 + 4 = 6; world 4, level 9 gives 3 + 8 = 11, cut to 9.
  return std::min(9, base + 2 * world);
}

float StoryHealthFactor(int stars) { return stars * 0.15f + 1.f; }

int BossLineIndex(int world, int level) { return 2 * world + (level == 9 ? 1 : 0); }

std::optional<int> RewardDue(const DataStory& story, const std::vector<RewardStoryMode>& track) {
  int next = story.curIndexReward;
  if (next < 0 || next >= static_cast<int>(track.size())) return std::nullopt;
  if (track[next].target > story.progressReward) return std::nullopt;
  return next;
}

namespace {

void Unlock(std::vector<CharacterDB>& list, int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) list[index].isUnlock = true;
}

}  // namespace

void PayReward(Database& db, const Setting& setting, const RewardStoryMode& reward, DataStory& story) {
  switch (reward.type) {
    case TypeReward::Coin: db.AddCoin(reward.index); break;
    case TypeReward::Gem: db.AddGem(reward.index); break;
    case TypeReward::Weapon: Unlock(db.weapons, reward.index); break;
    case TypeReward::Wing: Unlock(db.wings, reward.index); break;
    case TypeReward::Character:
      if (reward.index >= 0 && reward.index < static_cast<int>(setting.listIdCharacter.size()))
        if (CharacterDB* c = db.characters.Find(setting.listIdCharacter[reward.index])) c->isUnlock = true;
      break;
  }
  // This counts up even if no item matched the index, so the track moves on.
  story.curIndexReward += 1;
}

}  // namespace game
