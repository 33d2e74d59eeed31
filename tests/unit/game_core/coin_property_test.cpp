/*
 * Exercises the profile's currency and property setters together with the reports they send. A
 * change of coins is booked as gained or spent and then passed to whichever UserPropertyReporter
 * is installed, here a recorder whose list is compared whole, so order and extra reports matter
 * too. The installed reporter is shared by the whole process, so the fixture puts it in place
 * before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/core/database.h"
#include "game/core/recording_user_properties.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

using Reports = std::vector<RecordingUserProperties::Report>;

// The recorder is a member with its own initialiser, so it already exists when the constructor
// body installs it.
class PropertyTest : public ::testing::Test {
 protected:
  PropertyTest() { UserPropertyReporter::Install(reports); }
  ~PropertyTest() override { UserPropertyReporter::Install(nullptr); }
  std::shared_ptr<RecordingUserProperties> reports = std::make_shared<RecordingUserProperties>();
};

struct CoinCase {
  const char* name;
  int before, after;
  int totalAfter, spendAfter;  // from 1000 gained, 200 spent
  Reports reported;
};

class CoinChange : public PropertyTest, public ::testing::WithParamInterface<CoinCase> {};

// The starting values are written straight to the fields, because going through the setters would
// book and report them as well. From 100 to 150 the gain of 50 makes the total 1050 and leaves
// spending at 200.
TEST_P(CoinChange, BooksTheDifferenceAndReportsCurrentFirst) {
  const CoinCase& c = GetParam();
  Database db;
  db._coin = c.before;
  db._totalCoin = 1000;
  db._spendCoin = 200;
  db.SetCoin(c.after);
  EXPECT_EQ(db.Coin(), c.after);
  EXPECT_EQ(db.TotalCoin(), c.totalAfter);
  EXPECT_EQ(db.SpendCoin(), c.spendAfter);
  EXPECT_EQ(reports->reports, c.reported);
}

// An unchanged balance books nothing but still reports, and it takes the spending side. SetCoin
// itself has no floor: going from 10 to -5 is stored as -5 and books 15 as spent, unlike AddCoin
// below.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinChange,
    ::testing::Values(
        CoinCase{"Raise", 100, 150, 1050, 200, {{"current_coin", "150"}, {"total_coin", "1050"}}},
        CoinCase{"Lower", 150, 120, 1000, 230, {{"current_coin", "120"}, {"spend_coin", "230"}}},
        CoinCase{"Same", 120, 120, 1000, 200, {{"current_coin", "120"}, {"spend_coin", "200"}}},
        CoinCase{"ToNegative", 10, -5, 1000, 215, {{"current_coin", "-5"}, {"spend_coin", "215"}}},
        // The difference itself does not fit in 32 bits; the gain is still whole.
        CoinCase{"FromMinimumToMaximum", INT_MIN, INT_MAX, INT_MAX, 200,
                 {{"current_coin", "2147483647"}, {"total_coin", "2147483647"}}}),
    rd::test_support::CaseName());

// There is room for only 10 more coins in the total when 100 are gained.
TEST_F(PropertyTest, GainedCoinsStopAtTheLimitInsteadOfWrapping) {
  Database db;
  db._totalCoin = INT_MAX - 10;
  db.SetCoin(100);
  EXPECT_EQ(db.TotalCoin(), INT_MAX);
}

// The change is 64 bits wide, so the sum can leave the int range, and with LLONG_MIN even negating
// the change would overflow. Results are held at the ends: 10 - 25 gives 0, INT_MAX - 5 + 100
// gives INT_MAX.
TEST_F(PropertyTest, CoinAndGemChangesHoldBetweenZeroAndTheLimit) {
  struct Case {
    int before;
    long long change;
    int after;
  } cases[] = {{INT_MAX - 5, 100, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {10, -25, 0}, {10, -7, 3}, {0, LLONG_MIN, 0}};
  for (const Case& c : cases) {
    Database db;
    db._coin = db._gem = c.before;
    db.AddCoin(c.change);
    db.AddGem(c.change);
    EXPECT_EQ(db.Coin(), c.after) << c.before << " + " << c.change;
    EXPECT_EQ(db.Gem(), c.after) << c.before << " + " << c.change;
  }
}

TEST_F(PropertyTest, OtherSettersStoreBeforeReporting) {
  Database db;
  // Reads the profile from inside the report. A setter that reported first would show the old gem
  // count here instead of 9.
  struct Seen final : UserPropertyReporter {
    Database* db;
    std::vector<int> gemAtReport;
    void SendUserProperty(const std::string& name, const std::string&) override {
      if (name == "current_gem") gemAtReport.push_back(db->_gem);
    }
  };
  auto seen = std::make_shared<Seen>();
  seen->db = &db;
  UserPropertyReporter::Install(seen);
  db.SetGem(9);
  EXPECT_EQ(seen->gemAtReport, std::vector<int>{9});

  // From here the recorder listens again, which is why the gem change above is missing from its
  // list. It also replaces a reporter that points at the local db.
  UserPropertyReporter::Install(reports);
  db.SetSocialID("abc");
  db.SetTimePlay(61);
  db.SetTimePlayLevel(7);
  db.SetLevelStory(4);  // plain accessors report nothing
  db.SetAdsCount(2);
  EXPECT_EQ(reports->reports, (Reports{{"social_id", "abc"}, {"time_play", "61"}, {"time_play_level", "7"}}));
}

// Having no reporter is a valid state: the coins are still booked, only the sending falls away.
TEST_F(PropertyTest, NothingIsReportedWithoutAReporter) {
  UserPropertyReporter::Install(nullptr);
  Database db;
  db.SetCoin(5);
  EXPECT_EQ(db.TotalCoin(), 5);
  EXPECT_TRUE(reports->reports.empty());
}

}  // namespace
}  // namespace game
