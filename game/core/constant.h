/*
 * Gathers compile-time strings and one duration in a struct used purely as a scope, so no object
 * is needed. The values are text that other code passes on or stores under, so the string matters
 * as much as the constant's name.
 */
#pragma once
// Shared texts: the profile key, the version, toast messages, ad placements, free-chest keys.
namespace game {

struct Constant {
  // Changing this key would leave a profile already stored under the old one unread.
  static constexpr const char* DATABASE = "vorkel";
  static constexpr const char* VERSION = "1.1.3";
  static constexpr const char* APPLICATION_ID = "com.ragduel.game";  // the store page's id

  // The messages are complete texts without placeholders, so they need no formatting before
  // display.
  static constexpr const char* NOTI_NOT_ENOUGH_COIN = "Not enough coins!";
  static constexpr const char* NOTI_NOT_ENOUGH_GEM = "Not enough gems!";
  static constexpr const char* NOTI_NO_INTERNET = "No internet connection!";
  static constexpr const char* NOTI_COMING_SOON = "Coming Soon!";
  static constexpr const char* NOTI_SUCCESSFULLY = "Successfully!";
  static constexpr const char* NOTI_NETWORK_ERROR = "Network Error!";

  // Interstitial placements.
  static constexpr const char* ADS_PLAY_GAME = "play_game";
  // The four interstitial values differ from one another and lack the "ra_" prefix that every
  // rewarded value carries, so the two groups cannot collide.
  static constexpr const char* ADS_MIDDLE_ROUND = "middle_round";
  static constexpr const char* ADS_BACK_MENU = "back_menu";
  static constexpr const char* ADS_END_GAME = "end_game";

  // Rewarded-video placements.
  static constexpr const char* RA_X2COIN_STORY = "ra_x2coin_story_mode";
  // Doubled coins have a separate placement for story, quick, survival and two-player, so a caller
  // must choose by mode.
  static constexpr const char* RA_X2COIN_QUICK = "ra_x2coin_quick_mode";
  static constexpr const char* RA_X2COIN_SURVIVAL = "ra_x2coin_survival_mode";
  static constexpr const char* RA_X2COIN_2PLAYER = "ra_x2coin_2player_mode";
  // Revival is split the same way, but only between story and survival.
  static constexpr const char* RA_REVIVAL_STORY = "ra_revival_story_mode";
  static constexpr const char* RA_REVIVAL_SURVIVAL = "ra_revival_survival_mode";
  static constexpr const char* RA_TRY_CHARACTER_WEAPON_INGAME = "ra_try_character_weapon_ingame";
  static constexpr const char* RA_HEALING_SURVIVAL = "ra_headling_survival";
  static constexpr const char* RA_FREE_COIN_MENU = "ra_free_coin_menu";
  static constexpr const char* RA_TRY_CHARACTER = "ra_try_character";
  static constexpr const char* RA_TRY_WEAPON = "ra_try_weapon";
  static constexpr const char* RA_UNLOCK_CHARACTER = "ra_unlock_character";
  static constexpr const char* RA_UNLOCK_WEAPON = "ra_unlock_weapon";
  static constexpr const char* RA_UNLOCK_WING = "ra_unlock_wing";
  static constexpr const char* RA_OPEN_FREE_CHEST = "ra_open_free_chest";
  static constexpr const char* RA_REOPEN_FREE_CHEST = "ra_reopen_free_chest";
  static constexpr const char* RA_OPEN_X3_REWARDLOGIN = "ra_open_x3_rewardlogin";
  static constexpr const char* RA_FREEWEAPON_SHOP = "ra_freeweapon_shop";

  // Free chest: the cool-down record and its length.
  static constexpr const char* CHEST_FREE_TIME_COUNTDOWN = "chest_free_timecd";
  // Must stay different from the countdown key above, or the two entries would share one name.
  static constexpr const char* CHEST_FREE_TIME_RECEIVE_REMAIN = "chest_free_timeremain";
  // In seconds: 3 hours × 60 × 60 = 10800.
  static constexpr int CHEST_FREE_PERIOD_SECONDS = 10800;
};

}  // namespace game
