#pragma once
// The calls the global manager makes into subsystems built on top of it (match configuration,
// in-game interface, story, statistics, ads, loading screen). Each subsystem fills its slots when
// it installs; an empty slot means that part of the game is not there, and the call is skipped.
#include <functional>
#include <string>

namespace game {

struct ManagerHooks {
  // Start-up stores, read or created right after the profile.
  std::function<void()> readDataTracking;
  std::function<void()> readDataStory;
  // Match configuration: a player's weapon number (player 1 or 2) and the computer's level.
  std::function<void(int player, int weaponNumber)> setMatchWeapon;
  std::function<void(int level)> setMatchAiLevel;
  // The loading screen re-reads both fighters' skins.
  std::function<void()> refreshLoadingSkins;
  // The end of a match when no MatchScreens is bound (a fight without its interface); a won
  // story match. The round and match screens themselves are the bound MatchScreens'.
  std::function<void()> noEndScreen;
  std::function<void()> winStory;
  // The story frontier's level counted over all worlds, which a finished story match reports.
  std::function<int()> storyFrontierIndex;
  // Interstitials by placement.
  std::function<void(const std::string& placement)> showFullAds;
  std::function<void(const std::string& placement)> loadFullAds;
  // The start-up ad flow; it calls `done` once finished (never, while it waits for a network).
  std::function<void(std::function<void()> done)> startupFlow;
};

}  // namespace game
