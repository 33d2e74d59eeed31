/*
 * Covers the Manager's small services: formatting a time, finding pictures, showing a message and
 * choosing what to do without a connection. The fixture's recorded system services stand in for
 * the device, so toasts can be read back and reachability set.
 */
#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

struct TimeCase {
  const char* name;
  int seconds;
  const char* text;
};

class TimeText : public ::testing::TestWithParam<TimeCase> {};

// Hours are the largest unit and are not folded into days: 3725 s is 1 x 3600 + 2 x 60 + 5, and
// 360000 s is simply 100 hours.
TEST_P(TimeText, IsHoursMinutesSecondsWithTwoDigitsAtLeast) {
  EXPECT_EQ(Manager::ConvertTimeToString(GetParam().seconds), GetParam().text);
}

// The largest int is 596523 full hours with 847 s left, which is 14 minutes and 7 seconds.
INSTANTIATE_TEST_SUITE_P(Cases, TimeText,
                         ::testing::Values(TimeCase{"HoursMinutesSeconds", 3725, "01:02:05"},
                                           TimeCase{"Zero", 0, "00:00:00"},
                                           TimeCase{"AHundredHours", 360000, "100:00:00"},
                                           TimeCase{"UnderAMinute", 59, "00:00:59"},
                                           TimeCase{"UnderAnHour", 3599, "00:59:59"},
                                           TimeCase{"UnderADay", 86399, "23:59:59"},
                                           TimeCase{"LargestInt", 2147483647, "596523:14:07"},
                                           TimeCase{"NegativeIsZero", -5, "00:00:00"}),
                         rd::test_support::CaseName());

// Inside namespace game, plain testing means game::testing from the fixture header, so gtest's own
// names need the leading colons.
class ManagerHelpers : public testing::CoreTest {};

// Weapon and wing indices count from 0 while the picture names count from 1: index 0 finds _1, 39
// finds _40, and wing 2 finds Wing_3. A picture that is not in the atlas gives nullopt, so callers
// must be ready for no result.
TEST_F(ManagerHelpers, AvatarsAreFoundByTheirPictureNames) {
  Manager* m = world.CreateObject("m")->AddComponent<Manager>();
  m->characterAtlas.Add("char_a");
  m->weaponAtlas.Add("_1");
  m->weaponAtlas.Add("_40");
  m->wingAtlas.Add("Wing_3");
  EXPECT_EQ(m->GetAvatarSprite("char_a"), "char_a");
  EXPECT_EQ(m->GetAvatarSprite("char_zz"), std::nullopt);
  m->characterAtlas.Add("char_b", "char_b_head");  // a portrait drawn by another picture
  EXPECT_EQ(m->GetAvatarSprite("char_b"), "char_b_head");
  EXPECT_EQ(m->GetAvatarWeapon(0), "_1");
  EXPECT_EQ(m->GetAvatarWeapon(39), "_40");
  EXPECT_EQ(m->GetAvatarWeapon(1), std::nullopt);
  EXPECT_EQ(m->GetAvatarWing(2), "Wing_3");
  EXPECT_EQ(m->GetAvatarWing(-1), std::nullopt);
}

TEST_F(ManagerHelpers, MessagesAreSystemToasts) {
  Manager* m = world.CreateObject("m")->AddComponent<Manager>();
  m->ShowMessage("Not enough coins!");
  EXPECT_EQ(system->toasts(), std::vector<std::string>{"Not enough coins!"});
}

struct InternetCase {
  const char* name;
  bool reachable, withFallback;
  std::string ran;
  std::vector<std::string> toasts;
};

class InternetCheck : public testing::CoreTest, public ::testing::WithParamInterface<InternetCase> {};

// Both actions append to one string, so running both, or one of them twice, would show up as well
// as running the wrong one.
TEST_P(InternetCheck, RunsTheRightActionOrTellsThePlayer) {
  const InternetCase& c = GetParam();
  system->SetReachable(c.reachable);
  Manager* m = world.CreateObject("m")->AddComponent<Manager>();
  std::string ran;
  // Stays an empty function when the case has no fallback; that is how a caller says it has none,
  // and only then does the offline player get a toast.
  std::function<void()> fallback;
  if (c.withFallback) fallback = [&] { ran += "offline"; };
  m->CheckInternet([&] { ran += "online"; }, fallback);
  EXPECT_EQ(ran, c.ran);
  EXPECT_EQ(system->toasts(), c.toasts);
}

INSTANTIATE_TEST_SUITE_P(Cases, InternetCheck,
                         ::testing::Values(InternetCase{"Online", true, true, "online", {}},
                                           InternetCase{"OfflineWithAction", false, true, "offline", {}},
                                           InternetCase{"OfflineWithoutAction", false, false, "", {"No internet connection!"}}),
                         rd::test_support::CaseName());

}  // namespace
}  // namespace game
