#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/services/system_clock.h"

namespace rd {
namespace {

// Sets TZ for one test and puts the previous zone back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (saved_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", saved_.c_str(), 1);
    tzset();
  }

 private:
  std::string saved_;
};

TEST(SystemClock, LocalTimeFollowsTheZone) {
  struct Case {
    const char* zone;  // POSIX zone strings: no time zone database needed
    int offset;
  } cases[] = {{"UTC0", 0}, {"JST-9", 9 * 3600}, {"EST5", -5 * 3600}, {"IST-5:30", 5 * 3600 + 1800}};
  SystemClock clock;
  for (auto& c : cases) {
    ZoneScope zone(c.zone);
    EXPECT_EQ(clock.UtcOffsetSeconds(), c.offset) << c.zone;
  }
}

TEST(SystemClock, UtcIsTheMachineTime) {
  SystemClock clock;
  EXPECT_NEAR(static_cast<double>(clock.UtcSeconds()), static_cast<double>(std::time(nullptr)), 2.0);
}

}  // namespace
}  // namespace rd
