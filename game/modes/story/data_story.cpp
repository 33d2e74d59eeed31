/*
 * Changes the story record and turns it into JSON and back. Parsing checks only shapes and types,
 * so a record read from text has to go through GrowDataStory before its stars, counters and
 * frontier are sure to be in range. HasLevel is the bounds check that Stars and ApplyStoryWin make
 * before they index the nested lists.
 */
#include "game/modes/story/data_story.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace game {

bool DataStory::HasLevel(int world, int level) const {
  if (world < 0 || world >= static_cast<int>(worldMap.size())) return false;
  return level >= 0 && level < static_cast<int>(worldMap[world].level.size());
}

int DataStory::Stars(int world, int level) const { return HasLevel(world, level) ? worldMap[world].level[level] : 0; }

DataStory NewDataStory(int worlds, int levels) {
  DataStory story;
  // A negative count is taken as 0, because a vector size is unsigned and -1 would become a huge
  // number.
  story.worldMap.assign(std::max(worlds, 0), DataWorldMap{std::vector<int>(std::max(levels, 0), 0)});
  return story;
}

void GrowDataStory(DataStory& story, int worlds, int levels) {
  // Worlds added here have no levels yet; the loop below gives them theirs, so this resize has to
  // come first.
  if (static_cast<int>(story.worldMap.size()) < worlds) story.worldMap.resize(worlds);
  for (DataWorldMap& world : story.worldMap) {
    if (static_cast<int>(world.level.size()) < levels) world.level.resize(levels, 0);
    for (int& stars : world.level) stars = std::clamp(stars, 0, kMaxStars);
  }
  story.progressReward = std::max(story.progressReward, 0);
  story.curIndexReward = std::max(story.curIndexReward, 0);
  // std::clamp needs its upper bound at or above the lower one, hence the inner max: 5 worlds give
  // 0..4, and 0 worlds give 0..0 instead of 0..-1.
  story.curWorldMap = std::clamp(story.curWorldMap, 0, std::max(worlds - 1, 0));
  story.curProgress = std::clamp(story.curProgress, 0, std::max(levels - 1, 0));
}

std::string DataStoryToJson(const DataStory& story) {
  // The ordered type writes keys as they were inserted; plain nlohmann::json would sort them by
  // name and put curIndexReward first.
  nlohmann::ordered_json j;
  nlohmann::ordered_json worlds = nlohmann::ordered_json::array();
  for (const DataWorldMap& world : story.worldMap) worlds.push_back({{"level", world.level}});
  j["worldMap"] = std::move(worlds);
  j["curWorldMap"] = story.curWorldMap;
  j["curProgress"] = story.curProgress;
  j["progressReward"] = story.progressReward;
  j["curIndexReward"] = story.curIndexReward;
  return j.dump();
}

namespace {

// A missing key succeeds and leaves `out` at its start value, while a value such as 2.5 or "2"
// fails and with it the whole record.
bool ReadCounter(const nlohmann::json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

bool ReadWorld(const nlohmann::json& j, DataWorldMap& out) {
  if (!j.is_object()) return false;
  auto it = j.find("level");
  if (it == j.end()) return true;
  if (!it->is_array()) return false;
  for (const auto& stars : *it) {
    if (!stars.is_number_integer()) return false;
    out.level.push_back(stars.get<int>());
  }
  return true;
}

}  // namespace

std::optional<DataStory> DataStoryFromJson(const std::string& text) {
  // With exceptions off, broken text gives a discarded value. That is not an object either, so one
  // test covers both cases.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  DataStory story;
  if (auto it = j.find("worldMap"); it != j.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const auto& w : *it)
      if (!ReadWorld(w, story.worldMap.emplace_back())) return std::nullopt;
  }
  bool ok = ReadCounter(j, "curWorldMap", story.curWorldMap) && ReadCounter(j, "curProgress", story.curProgress) &&
            ReadCounter(j, "progressReward", story.progressReward) &&
            ReadCounter(j, "curIndexReward", story.curIndexReward);
  if (!ok) return std::nullopt;
  return story;
}

StoryWin ApplyStoryWin(DataStory& story, int world, int level, int worlds, int levelsPerWorld) {
  if (!story.HasLevel(world, level)) return StoryWin::Unchanged;
  int& stars = story.worldMap[world].level[level];
  // A full level returns before the counters are touched, so a level yields at most kMaxStars
  // points.
  if (stars >= kMaxStars) return StoryWin::Unchanged;
  stars += 1;
  story.progressReward += 1;
  // Only a win on the frontier itself moves it. With 10 levels per world, winning (0, 9) as the
  // frontier leads to (1, 0); winning (0, 3) then adds just a star and a point.
  if (story.curWorldMap != world || story.curProgress != level) return StoryWin::Starred;
  if (story.curProgress < levelsPerWorld - 1) {
    story.curProgress += 1;
    return StoryWin::Advanced;
  }
  if (story.curWorldMap < worlds - 1) {
    story.curProgress = 0;
    story.curWorldMap += 1;
    return StoryWin::NextWorld;
  }
  // The frontier stays on the last level, so another win there below three stars ends here again.
  return StoryWin::Finished;
}

}  // namespace game
