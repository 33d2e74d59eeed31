#pragma once
// The analytics front: class-wide calls the screens make at notable moments. Each builds its
// key/value parameters and hands them to the installed analytics sink (analytics_sink.h).
// The end-of-match report also counts the match in the play statistics.
#include <string>
#include <utility>
#include <vector>

namespace Orvane {

using EventParams = std::vector<std::pair<std::string, std::string>>;

struct Constant {
  static constexpr const char* STORY_MODE = "story_mode";
  static constexpr const char* SURVIVAL = "survival";
  static constexpr const char* QUICK_PLAY = "quick_play";
  static constexpr const char* TWO_PLAYER = "two_player";
  static constexpr const char* RANDOM_WEAPON = "Random Weapon";

  // action_name "game_play", "menu" or "shop"; value "click" or "close"; status_location names
  // the control.
  static void LogUIInteraction(const std::string& action_name, const std::string& value,
                               const std::string& status_location);
  // action_type "in" for a gain, "out" for a spend.
  static void LogCoinFlow(const std::string& action_name, const std::string& action_type, int value_coin);
  static void LogGemFlow(const std::string& action_name, const std::string& action_type, int value_gem);
  static void LogStoryMode();
  // At match set-up.
  static void LogLevelStatusEnterMode();
  // From the end-of-game popups: counts the match in the play statistics, then reports it.
  static void LogLevelStatusFinishMode(int value, bool status);
  static void SendUserProperty(const std::string& name, const std::string& value);
  // A bare event ("slotmachine_coin"), or one with its own parameters.
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const EventParams& params);
  // Whether another app is installed on this device.
  static bool CheckInstallPackage(const std::string& packageName);
};

}  // namespace Orvane
