#pragma once
// A label that counts its number up instead of jumping to it. The menus and the reward popups
// count their coin and gem labels; the counting behaviour belongs to the interface module above
// them, so they find it on the label by this face and show the plain number where there is none.
namespace game {

class CountingText {
 public:
  virtual ~CountingText() = default;
  virtual void CountUp(float to, float from) = 0;
};

}  // namespace game
