#pragma once
// Which chance a fighter's decisions draw from. The match's chance belongs to the rounds being
// fought; the countdown before a round and the wait after it (slow motion included) each draw
// from a stream of their own. The countdown always runs the same steps, so its stream stays in
// step; how long the wait after a round runs, or whether it runs frame by frame at all, then
// cannot change a later round.
namespace rd {
class Random;
class World;
}  // namespace rd

namespace game {

inline constexpr const char* kCountdownStream = "countdown";
inline constexpr const char* kRoundEndStream = "round end";

rd::Random& FightChance(rd::World& world);

}  // namespace game
