#pragma once
// The camera's background picture as the arena set-up drives it: show picture n (0..4) or hide it.
namespace game {

class BackgroundSwitch {
 public:
  virtual ~BackgroundSwitch() = default;
  virtual void ChangeBG(int number) = 0;
  virtual void HideBG() = 0;
};

}  // namespace game
