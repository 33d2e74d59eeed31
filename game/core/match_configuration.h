#pragma once
// What code below the duel asks of the coming match's configuration: the arena menus read and
// set its arena, the ad front's end-of-match report reads its weapon and computer level, and the
// online search starts the match it staged. The
// configuration binds itself in the world's context (world.context().Bind<MatchConfiguration>)
// while it lives; without one bound, those readers fall back on the profile or leave it out.
namespace game {

class MatchConfiguration {
 public:
  virtual ~MatchConfiguration() = default;
  // The arena in its stored form (21 asks for a random one), and choosing one by index.
  virtual int MatchArena() const = 0;
  virtual void SelectMatchArena(int index) = 0;
  // Player 1's weapon number (0 = random) and the computer's level.
  virtual int MatchWeaponNumber() const = 0;
  virtual int MatchAiLevel() const = 0;
  // A single-player match against the computer: the fight scene follows shortly.
  virtual void StartSinglePlayMatch() = 0;
};

}  // namespace game
