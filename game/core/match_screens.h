#pragma once
// What the global manager and the health bars ask of the fight's interface at the end of a round
// or a match. The interface binds itself in the world's context when its scene is built
// (world.context().Bind<MatchScreens>); without one bound, a round ends without those screens.
namespace game {

class MatchScreens {
 public:
  virtual ~MatchScreens() = default;
  // The round's coins, then the win or lose text.
  virtual void CalculateTotalCoinReward(bool isPlayerWin) = 0;
  virtual void ShowTextWinLose(bool isPlayerWin) = 0;
  // The end camera and the end-of-match screen.
  virtual void ShowPopUpWinAfter() = 0;
  // The revival offer's count-down: a survival score, or -1 for the story's offer.
  virtual void ShowCountDownSurvival(int score) = 0;
};

}  // namespace game
