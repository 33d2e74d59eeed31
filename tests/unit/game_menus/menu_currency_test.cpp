/*
 * Checks how coin and gem amounts travel from a menu call to the profile, the saved copy, the
 * counter labels and the flying icons. The table tests zero the balances before building and
 * opening a new menu, because the profile outlives each menu and would carry over the last case's
 * amount. Counter changes are collected in one shared list through the menu's own text objects, so
 * recording has to be set up again after every rebuild.
 */
#include "game/menus/effect_coin.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/recorded_counts.h"
#include "tests/unit/game_menus/menu_fixture.h"

namespace game::testing {
namespace {

class CurrencyTest : public MenuTest {
 protected:
  std::vector<std::pair<int, int>> counts;  // each counter's count: to, from

  CurrencyTest() {
    // Marks the first gift as given, so its panel does not open over the counters.
    profile().isFirstTut = true;
    if (menu) RecordCounts(counts, {menu->textCoin.get(), menu->textGem.get()});
  }
  // Canvas coordinates let objects under different parents be compared.
  static rd::Vec2 Centre(const rd::GameObject* o) { return o->GetComponent<rd::RectTransform>()->CanvasCenter(); }
};

TEST_F(CurrencyTest, AmountsAreSavedAndOnlyThePlainFormsShowThem) {
  struct Case {
    const char* name;
    void (*op)(UIMenuManager&, int);
    int coins, gems;
    const char* coinLabel;
    const char* gemLabel;
  };
  // SetCoinNoText(50) saves 50 but leaves the label at "0", so that a fly-in can count the label
  // up afterwards.
  const Case cases[] = {
      {"SetCoin", [](UIMenuManager& m, int v) { m.SetCoin(v); }, 50, 0, "50", "0"},
      {"SetCoinNoText", [](UIMenuManager& m, int v) { m.SetCoinNoText(v); }, 50, 0, "0", "0"},
      {"SetGem", [](UIMenuManager& m, int v) { m.SetGem(v); }, 0, 50, "0", "50"},
      {"SetGemNoText", [](UIMenuManager& m, int v) { m.SetGemNoText(v); }, 0, 50, "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile().SetCoin(0);
    profile().SetGem(0);
    Build();
    Open();
    c.op(*menu, 50);
    EXPECT_EQ(menu->textCoin->text, c.coinLabel);
    EXPECT_EQ(menu->textGem->text, c.gemLabel);
    // Read back from the preferences, which proves the amount was written and not just changed in
    // memory.
    Database stored = Stored();
    EXPECT_EQ(stored.Coin(), c.coins);
    EXPECT_EQ(stored.Gem(), c.gems);
  }
}

// Every icon of the list takes off from the anchor, lands on the counter icon and hides; the
// counter icon pulses and settles back.
TEST_F(CurrencyTest, FlyInsCountTheLabelAndLandEveryIcon) {
  struct Case {
    const char* name;
    bool gem;
    int anchor;
    const char* origin;  // the anchor the icons leave from
  };
  // Anchor 99 has no origin of its own, so the icons start from the coin counter's icon.
  const Case cases[] = {
      {"free coins", false, UIMenuManager::kAnchorFreeCoin, "FlyIn/Origin3"},
      {"like-page gems", true, UIMenuManager::kAnchorLikePageGem, "FlyIn/Origin8"},
      {"an anchor outside the table", false, 99, "CoinCounter/IconCoin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    counts.clear();
    profile().SetCoin(0);
    profile().SetGem(0);
    Build();
    RecordCounts(counts, {menu->textCoin.get(), menu->textGem.get()});
    Open();
    auto& icons = c.gem ? menu->listEffectGem : menu->listEffectCoin;
    rd::GameObject* end = c.gem ? menu->posEndGem.live() : menu->posEndCoin.live();
    ASSERT_FALSE(icons.empty());
    if (c.gem) {
      menu->SetGemNoText(100);
      menu->CallStartEffectGem(c.anchor, 100);
    } else {
      menu->SetCoinNoText(2000);
      menu->CallStartEffectCoin(c.anchor, 2000);
    }
    // One count from 0 to the full amount, however many icons fly.
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].first, c.gem ? 100 : 2000);
    EXPECT_EQ(counts[0].second, 0);
    // Checked before a frame runs, while the icon is still at its anchor.
    rd::GameObject* first = &icons.front()->gameObject();
    EXPECT_TRUE(first->activeSelf());
    rd::Vec2 start = Centre(first), origin = Centre(Part(c.origin));
    EXPECT_NEAR(start.x, origin.x, 1.f);
    EXPECT_NEAR(start.y, origin.y, 1.f);
    float largest = 1;
    // 40 frames of 0.05 s give 2 s for the flight. The peak scale is kept because the final scale
    // of 1 would not show that a pulse took place.
    for (int frame = 0; frame < 40; ++frame) {
      Frame();
      largest = std::max(largest, end->transform.localScale().x);
    }
    for (auto& icon : icons) EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_GT(largest, 1.1f);
    EXPECT_FLOAT_EQ(end->transform.localScale().x, 1.f);
  }
}

TEST_F(CurrencyTest, TheLikePageRewardIsGivenOnce) {
  Open();
  ASSERT_TRUE(Shown("ButtonLikeFB"));
  Press("ButtonLikeFB");
  EXPECT_FALSE(Shown("ButtonLikeFB"));
  // Calls the handler again with the button already hidden: the gems, the link and the count must
  // all stay at one reward.
  menu->ButtonClickLinkFB();
  EXPECT_EQ(profile().Gem(), UIMenuManager::kLikePageGems);
  EXPECT_TRUE(Stored().isLikePageFB);
  ASSERT_EQ(system->links().size(), 1u);
  EXPECT_EQ(system->links()[0], menu->likePageWeb);
  EXPECT_EQ(counts.size(), 1u);
}

}  // namespace
}  // namespace game::testing
