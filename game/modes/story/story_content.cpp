/*
 * Turns the campaign's JSON text into a StoryContent, or into a list of problems.
 * ParseStoryContent sends each world and reward through its reader, which notes what is wrong but
 * still appends an entry, so list positions match those in the messages. ValidateStoryContent then
 * holds sizes and indices against the catalogue, provided that reading found nothing. Content is
 * handed out only while the list of problems is empty.
 */
#include "game/modes/story/story_content.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/core/setting.h"

namespace game {

namespace {

using json = nlohmann::json;

// The name must match exactly, case included; for an unknown one the caller reports the error.
std::optional<TypeReward> RewardTypeNamed(const std::string& name) {
  static const std::pair<const char*, TypeReward> kNames[] = {{"Coin", TypeReward::Coin},
                                                              {"Gem", TypeReward::Gem},
                                                              {"Wepon", TypeReward::Weapon},
                                                              {"Character", TypeReward::Character},
                                                              {"Wing", TypeReward::Wing}};
  for (const auto& [n, type] : kNames)
    if (name == n) return type;
  return std::nullopt;
}

// How many things of a reward's kind there are; coins and gems need a positive amount instead.
int ListSizeOf(TypeReward type, const Setting& setting) {
  switch (type) {
    case TypeReward::Weapon: return setting.totalWeapon;
    case TypeReward::Character: return static_cast<int>(setting.listIdCharacter.size());
    case TypeReward::Wing: return static_cast<int>(setting.listIdWing.size());
    // A negative size means there is no list to index, unlike 0, which is an empty list where
    // every index is wrong.
    default: return -1;
  }
}

bool KnownCharacter(const Setting& setting, const std::string& id) {
  return std::find(setting.listIdCharacter.begin(), setting.listIdCharacter.end(), id) != setting.listIdCharacter.end();
}

void ReadWorld(const json& j, size_t w, StoryContent& content, std::vector<std::string>& errors) {
  StoryWorld world;
  // value() throws when the world is not an object or the key holds another type;
  // ParseStoryContent catches that and reads no further.
  world.worldName = j.value("worldName", "");
  world.backdrop = j.value("backdrop", "");
  // An id that is not text becomes an empty entry instead of being dropped, so the opponents after
  // it keep their positions.
  for (const auto& id : j.value("listIDEnemies", json::array()))
    world.listIDEnemies.push_back(id.is_string() ? id.get<std::string>() : "");
  // Without an array of at least three entries the trail keeps its default white; entries past the
  // third are ignored and alpha is 1.
  if (auto c = j.find("pathColor"); c != j.end() && c->is_array() && c->size() >= 3)
    world.pathColor = {c->at(0).get<float>(), c->at(1).get<float>(), c->at(2).get<float>(), 1};
  if (world.worldName.empty()) errors.push_back("/worlds/" + std::to_string(w) + ": no worldName");
  content.worlds.push_back(std::move(world));
}

void ReadReward(const json& j, size_t i, StoryContent& content, std::vector<std::string>& errors) {
  RewardStoryMode reward;
  reward.index = j.value("index", 0);
  reward.target = j.value("target", 0);
  std::optional<TypeReward> type = RewardTypeNamed(j.value("type", ""));
  if (!type) errors.push_back("/listDataRewards/" + std::to_string(i) + "/type: not Coin, Gem, Wepon, Character or Wing");
  // Coin only fills the slot after an unknown type; the error noted above already keeps this
  // content from being returned.
  reward.type = type.value_or(TypeReward::Coin);
  content.listDataRewards.push_back(reward);
}

}  // namespace

std::vector<std::string> ValidateStoryContent(const StoryContent& content, const Setting& setting) {
  std::vector<std::string> errors;
  size_t worlds = content.worlds.size();
  if (worlds == 0) errors.push_back("/worlds: no world");
  if (static_cast<int>(worlds) != setting.totalWorldMapStory)
    errors.push_back("/worlds: " + std::to_string(worlds) + " worlds, the catalogue's totalWorldMapStory is " +
                     std::to_string(setting.totalWorldMapStory));
  for (size_t w = 0; w < worlds; ++w) {
    const auto& ids = content.worlds[w].listIDEnemies;
    std::string at = "/worlds/" + std::to_string(w) + "/listIDEnemies";
    if (ids.size() != kLevelsPerWorld) errors.push_back(at + ": " + std::to_string(ids.size()) + " opponents, not 10");
    for (size_t i = 0; i < ids.size(); ++i)
      if (!KnownCharacter(setting, ids[i])) errors.push_back(at + "/" + std::to_string(i) + ": \"" + ids[i] + "\" is not a character");
  }
  const auto& track = content.listDataRewards;
  if (track.size() < 5) errors.push_back("/listDataRewards: fewer than five rewards");
  for (size_t i = 0; i < track.size(); ++i) {
    std::string at = "/listDataRewards/" + std::to_string(i);
    // The first target must be above 0 and each later one above its predecessor: 1, 3, 6 passes,
    // 3, 3 fails at the second. RewardDue looks only at the next unpaid entry, so a lower target
    // placed later would wait behind a higher one.
    if (track[i].target <= (i == 0 ? 0 : track[i - 1].target)) errors.push_back(at + "/target: targets must rise from 1");
    int size = ListSizeOf(track[i].type, setting);
    // List indices count from 0, so a size of 4 accepts 0 to 3, while a coin or gem amount must be
    // at least 1.
    bool indexOk = size < 0 ? track[i].index > 0 : track[i].index >= 0 && track[i].index < size;
    if (!indexOk) errors.push_back(at + "/index: " + std::to_string(track[i].index) + " is outside its list");
  }
  if (content.listXPositionContent.size() != worlds + 1)
    errors.push_back("/listXPositionContent: one page per world and the coming-soon page are needed");
  if (content.listDataString.size() < 2 * worlds) errors.push_back("/listDataString: two boss lines per world are needed");
  if (content.levelPositions.size() != kLevelsPerWorld) errors.push_back("/levelPositions: ten places are needed");
  return errors;
}

std::optional<StoryContent> ParseStoryContent(const std::string& text, const Setting& setting,
                                              std::vector<std::string>* errors) {
  std::vector<std::string> found;
  // The last two arguments turn exceptions off and let the file contain comments.
  json j = json::parse(text, nullptr, false, true);
  StoryContent content;
  if (!j.is_object()) {
    found.push_back("not a JSON object");
  } else {
    try {
      // value() returns a copy, which the const reference keeps alive for the loop.
      const json& worlds = j.value("worlds", json::array());
      for (size_t w = 0; w < worlds.size(); ++w) ReadWorld(worlds[w], w, content, found);
      const json& rewards = j.value("listDataRewards", json::array());
      for (size_t i = 0; i < rewards.size(); ++i) ReadReward(rewards[i], i, content, found);
      content.listDataString = j.value("listDataString", std::vector<std::string>{});
      content.listXPositionContent = j.value("listXPositionContent", std::vector<float>{});
      // at() throws for a place with fewer than two coordinates, which ends in the catch below.
      for (const auto& p : j.value("levelPositions", json::array())) content.levelPositions.push_back({p.at(0), p.at(1)});
      // The struct's own initial values are the defaults, so a missing key leaves 120, 0.35 or 0.4
      // in place.
      content.distanceSwipe = j.value("distanceSwipe", content.distanceSwipe);
      content.timeSwipe = j.value("timeSwipe", content.timeSwipe);
      content.timeWaitAnim = j.value("timeWaitAnim", content.timeWaitAnim);
    } catch (const json::exception& e) {
      found.push_back(e.what());
    }
    // After a failed read the lists may be cut short, and checking them would only add follow-up
    // errors.
    if (found.empty()) found = ValidateStoryContent(content, setting);
  }
  if (found.empty()) return content;
  // The caller may pass null here; otherwise the messages are added after those already in its
  // list.
  if (errors)
    for (auto& e : found) errors->push_back(std::string(kStoryContentPath) + ": " + e);
  return std::nullopt;
}

}  // namespace game
