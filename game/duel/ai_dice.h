#pragma once
// The chance the computer fighters decide with. The game plays it from the world's random source;
// a test hands in a fixed sequence of draws to walk every branch of a decision.
#include <functional>

namespace rd {
class Random;
}

namespace game {

struct AiDice {
  std::function<int(int minInclusive, int maxExclusive)> whole;
  std::function<float(float min, float max)> real;

  static AiDice From(rd::Random& random);
};

}  // namespace game
