#pragma once
// "When the counter is exactly N" for a counter that may stay at N (a cool-down held at 0, a charge
// held full): true once, on the step the counter arrives at N, and again only after it left.
namespace game {

class CounterEdge {
 public:
  explicit CounterEdge(int target) : target_(target) {}

  // Call once a step with the counter's value.
  bool Reached(int value) {
    bool arrived = value == target_ && !at_;
    at_ = value == target_;
    return arrived;
  }

 private:
  int target_;
  bool at_ = false;
};

}  // namespace game
