#pragma once
// Opponents for a quick-play search when nobody with a name has posted yet: a name and country
// drawn from a small cast of our own, and an avatar number of their own.
#include <cstdint>
#include <string>

namespace ragserver {

struct Opponent {
  std::string name;
  std::string country;  // two upper-case letters
  int64_t avatar = 0;   // the /avatar/<n>.png number
};

Opponent GeneratedOpponent(uint64_t pick);

}  // namespace ragserver
