#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/services/services.h"

namespace rd {
namespace {

std::vector<uint32_t> Draws(Random& random, int count) {
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextU32());
  return out;
}

// What one seeded world draws from the match's chance while some other code draws from a named
// stream a given number of times in between.
std::vector<uint32_t> MatchDrawsAround(uint64_t seed, int streamDraws) {
  World world;
  Services& services = Services::Of(world);
  services.Seed(seed);
  std::vector<uint32_t> match = Draws(services.random(), 4);
  Draws(services.Stream("blood"), streamDraws);
  for (uint32_t d : Draws(services.random(), 4)) match.push_back(d);
  return match;
}

TEST(RandomStreams, DrawsOnAStreamLeaveTheMatchChanceAlone) {
  const std::vector<uint32_t> untouched = MatchDrawsAround(11, 0);
  for (int streamDraws : {1, 7, 500}) EXPECT_EQ(MatchDrawsAround(11, streamDraws), untouched) << streamDraws;
}

TEST(RandomStreams, EachNameIsItsOwnRepeatableStream) {
  struct Case {
    const char* name;
    uint64_t seed;
  } cases[] = {{"blood", 3}, {"weapon sounds", 3}, {"blood", 4}, {"", 3}};
  std::vector<std::vector<uint32_t>> seen;
  for (const Case& c : cases) {
    World first, second;
    Services::Of(first).Seed(c.seed);
    Services::Of(second).Seed(c.seed);
    std::vector<uint32_t> draws = Draws(Services::Of(first).Stream(c.name), 8);
    EXPECT_EQ(Draws(Services::Of(second).Stream(c.name), 8), draws) << c.name << " seed " << c.seed;
    // Neither another name nor another seed, nor the match's chance, repeats the stream.
    EXPECT_NE(Draws(Services::Of(first).random(), 8), draws) << c.name;
    for (const auto& other : seen) EXPECT_NE(other, draws) << c.name << " seed " << c.seed;
    seen.push_back(draws);
  }
}

TEST(RandomStreams, ReseedingStartsEveryStreamAgain) {
  World world;
  Services& services = Services::Of(world);
  services.Seed(5);
  std::vector<uint32_t> first = Draws(services.Stream("countdown"), 6);
  std::vector<uint32_t> match = Draws(services.random(), 6);
  services.Seed(5);
  EXPECT_EQ(Draws(services.Stream("countdown"), 6), first);
  EXPECT_EQ(Draws(services.random(), 6), match);
}

}  // namespace
}  // namespace rd
