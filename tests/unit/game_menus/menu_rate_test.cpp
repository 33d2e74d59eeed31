/*
 * Checks when the rating popup opens by itself and what follows once a star is pressed. A
 * preference counts menu entries and decides the automatic opening, so it is set before the menu
 * is built and opened. A press saves the rating, may open the store page, and starts a timed
 * change to the thanks and then to the close, which the tests probe shortly before and after each
 * moment.
 */
#include "game/core/game_parameter.h"
#include "tests/unit/game_menus/menu_fixture.h"

namespace game::testing {
namespace {

class RateTest : public MenuTest {
 protected:
  RateTest() { profile().isFirstTut = true; }
  int StarsOn() {
    int on = 0;
    // live() comes first because a star slot may hold no object.
    for (auto& s : menu->rate._Star) on += s.live() && s->sprite == menu->rate.starOn;
    return on;
  }
};

TEST_F(RateTest, ThePopupComesOnTheSecondEntryOnly) {
  struct Case {
    const char* name;
    int storedCount;  // -1: never stored
    bool shown;
    int countAfter;
  };
  // A missing count and a stored 0 both become 1 without a popup; the count then stops at 2.
  const Case cases[] = {
      {"first entry ever", -1, false, 1},
      {"first entry after the first run reset the count", 0, false, 1},
      {"second entry", 1, true, 2},
      {"later entries", 2, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.storedCount < 0)
      prefs().DeleteKey("FirstRateCount");
    else
      prefs().SetInt("FirstRateCount", c.storedCount);
    Build();
    Open();
    EXPECT_EQ(Shown("PopupRate"), c.shown);
    if (c.shown) {
      EXPECT_FLOAT_EQ(Part("PopupRate/Content")->transform.localScale().x, 1.f);  // at once, no animation
    }
    EXPECT_EQ(prefs().GetInt("FirstRateCount", -1), c.countAfter);
  }
}

TEST_F(RateTest, StarsThenThanksThenTheClose) {
  struct Case {
    int stars;
    bool storePage;
  };
  for (const Case& c : {Case{5, true}, Case{4, false}, Case{1, false}}) {
    SCOPED_TRACE(c.stars);
    // The links pile up across the cases, so only the growth belongs to this one.
    size_t linksBefore = system->links().size();
    Build();
    Open();
    menu->rate.ShowPopRateUs();
    Run(0.3f);
    // Star objects are numbered from 0: a rating of 5 presses Star4.
    Press(("PopupRate/Content/Rate/Star" + std::to_string(c.stars - 1)).c_str());
    EXPECT_EQ(StarsOn(), c.stars);
    EXPECT_EQ(prefs().GetInt(GameParameter::KeyStar), c.stars);
    EXPECT_EQ(system->links().size() - linksBefore, c.storePage ? 1u : 0u);
    if (c.storePage) {
      EXPECT_EQ(system->links().back(), std::string("market://details?id=") + Constant::APPLICATION_ID);
    }
    // Counting the press's own frame, the checks fall at 1.95 s, 2.15 s, 2.95 s and 3.55 s after
    // the tap.
    Run(1.9f);
    EXPECT_TRUE(Shown("PopupRate/Content/Rate"));
    Run(0.2f);
    EXPECT_TRUE(Shown("PopupRate/Content/RateSuccess"));
    EXPECT_FALSE(Shown("PopupRate/Content/Rate"));
    Run(0.8f);
    EXPECT_TRUE(Shown("PopupRate"));
    Run(0.6f);
    EXPECT_FALSE(Shown("PopupRate"));
  }
}

// The thanks of an earlier rating must not close the popup opened again after the player shut it.
TEST_F(RateTest, AClosedAndReopenedPopupOutlivesTheEarlierThanks) {
  Open();
  menu->rate.ShowPopRateUs();
  Run(0.3f);
  Press("PopupRate/Content/Rate/Star2");
  Run(0.5f);
  Press("PopupRate/Content/Close");
  EXPECT_TRUE(menu->rate.closeRate);
  Run(0.5f);
  menu->rate.ShowPopRateUs();
  // Ends about 3.6 s after the star press, past the time by which an undisturbed thanks has closed
  // the popup.
  Run(2.5f);
  EXPECT_TRUE(Shown("PopupRate/Content/Rate"));
  EXPECT_TRUE(Shown("PopupRate"));
}

}  // namespace
}  // namespace game::testing
