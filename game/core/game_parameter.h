#pragma once
// Process-wide settings and the small preference keys shared by several screens.
#include "game/core/control_version.h"

namespace game {

struct GameParameter {
  // The scheme in force: the profile's `control` replaces it at load and receives it at save.
  static inline ControlVersion controlVersion = ControlVersion::TwoHand;
  // A two-player match switched TwoHand to OneHand for its duration; the menu switches back.
  static inline bool epControl2Player = false;

  static constexpr const char* MusicMute = "MusicMute";
  static constexpr const char* HighScore_Survival = "HighScore";
  static constexpr const char* KeyStar = "StarRate";
  static constexpr const char* FirstShowRate = "FirstRate";
  static constexpr const char* FirstSlotMachine = "FirstSlotMachine";
  static constexpr const char* showRateSlotMachine = "ShowRateSlotMachine";
  static constexpr float coefficientEnemyStoryMode = 0.67f;  // story opponents' damage factor
};

}  // namespace game
