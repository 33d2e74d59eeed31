#pragma once
// The character ids the game's code refers to by name; the catalogue must hold every one.
#include <array>

namespace game {

namespace character_id {
inline constexpr const char* kRally = "char_captain";         // the tutorial's player
inline constexpr const char* kCopperclad = "char_ironman";    // the tutorial's opponent, a login reward
inline constexpr const char* kLumbrel = "char_lumbrel";       // the first gift
inline constexpr const char* kMurk = "char_venom";            // a login reward
inline constexpr const char* kSaffra = "char_wonderwoman";
inline constexpr const char* kTailwind = "char_flash";        // fighters with a special effect
inline constexpr const char* kStoker = "char_deadpool";
inline constexpr const char* kMothwick = "char_batman";
inline constexpr const char* kBramble = "char_hulk";
inline constexpr const char* kTopsy = "char_joker";
inline constexpr const char* kPincer = "char_scorpion";
}  // namespace character_id

inline constexpr std::array<const char*, 11> kNamedCharacterIds = {
    character_id::kRally, character_id::kCopperclad,  character_id::kLumbrel,
    character_id::kMurk,   character_id::kSaffra, character_id::kTailwind,
    character_id::kStoker, character_id::kMothwick,  character_id::kBramble,
    character_id::kTopsy,   character_id::kPincer};

}  // namespace game
