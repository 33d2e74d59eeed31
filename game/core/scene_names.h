#pragma once
// The game's scenes by the names the data and the scripts use (`--scene`, `expect-scene`).
namespace game {

inline constexpr const char* kSplashScene = "Splash";      // the boot: manager, profile, first hand-over
inline constexpr const char* kMenuScene = "Menu1";         // the main menu over a live duel
inline constexpr const char* kStoryScene = "StoryMode";    // the story's world map
inline constexpr const char* kGamePlayScene = "GamePlay";  // a fight

}  // namespace game
