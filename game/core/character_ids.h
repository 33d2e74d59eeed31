#pragma once
// The character ids the game's code refers to by name; the catalogue must hold every one.
#include <array>

namespace game {

namespace character_id {
inline constexpr const char* kCaptain = "char_captain";       // the tutorial's player
inline constexpr const char* kIronman = "char_ironman";       // the tutorial's opponent, a login reward
inline constexpr const char* kLumbrel = "char_lumbrel";       // the first gift
inline constexpr const char* kVenom = "char_venom";           // a login reward
inline constexpr const char* kWonderwoman = "char_wonderwoman";
inline constexpr const char* kFlash = "char_flash";           // fighters with a special effect
inline constexpr const char* kDeadpool = "char_deadpool";
inline constexpr const char* kBatman = "char_batman";
inline constexpr const char* kHulk = "char_hulk";
inline constexpr const char* kJoker = "char_joker";
inline constexpr const char* kScorpion = "char_scorpion";
}  // namespace character_id

inline constexpr std::array<const char*, 11> kNamedCharacterIds = {
    character_id::kCaptain, character_id::kIronman,  character_id::kLumbrel,
    character_id::kVenom,   character_id::kWonderwoman, character_id::kFlash,
    character_id::kDeadpool, character_id::kBatman,  character_id::kHulk,
    character_id::kJoker,   character_id::kScorpion};

}  // namespace game
