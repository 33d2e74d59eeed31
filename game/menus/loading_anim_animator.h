#pragma once
// The clips of a loading overlay, played by state name: the entrance (the overlay fades in and
// the two fighters run in from the sides), the found opponent (the unknown fighter shows who it
// is) and the exit (the fighters charge at each other, then the overlay fades out). Clips run on
// the unscaled clock: the loading screen also moves while the game clock is stopped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/menus/loading_anim_art.h"

namespace game {

class LoadingAnimator final : public rd::Behaviour {
 public:
  static constexpr float kEntrance = 0.45f;
  static constexpr float kReveal = 0.4f;
  static constexpr float kChargeReach = 220;  // reference pixels each fighter runs in at the end

  rd::Handle<LoadingFighter> left;
  rd::Handle<LoadingFighter> right;
  rd::Handle<rd::Label> status;  // the online search line, if any
  std::string statusSearching;   // what it says during the search
  std::string statusFound;       // and once the opponent is found

  // Remembers the designed look (alphas, fighter places) the clips start from and return to.
  void CaptureLook();
  // Plays a clip; `duration` is the exit's whole length (unused by the others).
  void Play(std::string_view state, float duration = 0);
  const std::string& state() const { return state_; }

 private:
  struct Look {
    rd::Handle<rd::Graphic> graphic;
    float alpha;
  };
  void SetFade(float f);
  void ResetPlaces();
  void Slide(LoadingFighter* fighter, float fromOffset, float toOffset, float duration, float delay);

  std::vector<Look> looks_;
  rd::Vec2 leftRest_, rightRest_;
  std::string state_;
};

}  // namespace game
