#pragma once
// The campaign as data (assets/story/story.json): the worlds with their ten opponents, the
// reward track, the bosses' lines, where each page sits and how the map swipes. Checked when it
// is read, so the map never indexes past a list.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

struct Setting;

inline constexpr int kLevelsPerWorld = 10;
inline constexpr const char* kStoryContentPath = "story/story.json";

// The kinds a story reward pays; the data spells the weapon kind "Wepon".
enum class TypeReward { Coin = 0, Gem = 1, Weapon = 2, Character = 3, Wing = 4 };

struct RewardStoryMode {
  int index = 0;  // coins or gems paid; else the weapon's or wing's list index or the character's position
  TypeReward type = TypeReward::Coin;
  int target = 0;  // the reward points at which it is paid
};

struct StoryWorld {
  std::string worldName;                // string key of its name
  std::vector<std::string> listIDEnemies;  // the ten opponents in order
  std::string backdrop;                 // the page's picture in the sprite atlas
  rd::Color pathColor{1, 1, 1, 1};      // the trail between its levels
};

struct StoryContent {
  std::vector<StoryWorld> worlds;
  std::vector<RewardStoryMode> listDataRewards;
  std::vector<std::string> listDataString;      // boss lines (string keys): 2w for level 4 of world w, 2w + 1 for level 9
  std::vector<float> listXPositionContent;      // the map content's x for each page, the coming-soon page last
  std::vector<rd::Vec2> levelPositions;         // where the ten levels sit on a page, in path order
  float distanceSwipe = 120;
  float timeSwipe = 0.35f;
  float timeWaitAnim = 0.4f;
};

// Reads and checks the content against the catalogue; null with every problem in `errors`.
std::optional<StoryContent> ParseStoryContent(const std::string& text, const Setting& setting,
                                              std::vector<std::string>* errors);
// The problems of a parsed track and world list, one a line (empty when sound).
std::vector<std::string> ValidateStoryContent(const StoryContent& content, const Setting& setting);

}  // namespace game
