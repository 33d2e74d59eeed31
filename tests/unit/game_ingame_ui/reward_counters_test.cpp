/*
 * Checks the counting labels and the pulsing icon with which the HUD presents a reward. The
 * labels, their EffectUpScore components and the icon are built by hand and put into the handles
 * of the HUD's end part, so the tests start a count directly and compare its first and last text.
 */
#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {
namespace {

// The HUD with a coin and a gem counter label (two-step counts) and the coin counter's icon.
class RewardCounters : public HudTest {
 protected:
  rd::Label* coins = Counter("TextCoinReward", &hud->end.textCoinReward);
  rd::Label* gems = Counter("TextGem", &hud->end.textGem);
  rd::GameObject* coinIcon = world.CreateObject("IconCoin");

  // The icon has to be in this handle before ScaleIconCoin is called, as that is the object
  // expected to pulse.
  RewardCounters() { hud->end.posEndCoin.Reset(coinIcon); }

  rd::Label* Counter(const char* name, rd::Handle<EffectUpScore>* field) {
    rd::GameObject* o = world.CreateObject(name);
    // Kept inactive while it is put together, so the effect wakes with timeEffect already at 2.
    o->SetActive(false);
    auto* label = o->AddComponent<rd::Label>();
    auto* effect = o->AddComponent<EffectUpScore>();
    effect->timeEffect = 2;
    o->SetActive(true);
    field->Reset(effect);
    return label;
  }
  // The first shown value and the one the count ends on.
  std::pair<std::string, std::string> CountOf(rd::Label* label, const std::function<void()>& start) {
    start();
    // Read before any frame, to catch the value the count starts from.
    std::string first = label->text;
    // Four fixed steps, more than a two-step count needs.
    for (int i = 0; i < 4; ++i) world.Frame(world.time().fixedDeltaTime);
    return {first, label->text};
  }
};

TEST_F(RewardCounters, TheCoinLabelCountsTheRewardOrItsDoubling) {
  Open();
  using Span = std::pair<std::string, std::string>;
  EXPECT_EQ(CountOf(coins, [&] { hud->end.CallStartEffectCoinDefault(400); }), (Span{"0", "400"}));
  // Here the argument is the amount added: 400 is twice a reward of 200, so the label starts at
  // 200 and ends at 200 + 400 = 600.
  EXPECT_EQ(CountOf(coins, [&] { hud->end.CallStartEffectCoin(400); }), (Span{"200", "600"}));
}

TEST_F(RewardCounters, GemsFromAnAdAreSavedAndCountedFromTheOldTotal) {
  Manager::database->SetGem(10);
  Open();
  std::pair<std::string, std::string> span = CountOf(gems, [&] { hud->end.GetGemWatchAdsRewarded(); });
  // One ad is worth three gems: 10 + 3 = 13.
  EXPECT_EQ(span, (std::pair<std::string, std::string>{"10", "13"}));
  EXPECT_EQ(StoredProfile().value("_gem", -1), 13);
}

TEST_F(RewardCounters, TheLandingPulsesTheCounterIcon) {
  Open();
  hud->end.ScaleIconCoin();
  world.Frame(0.05f);
  // One frame takes the icon to its peak, and two more bring it back to its normal size.
  EXPECT_NEAR(coinIcon->transform.localScale().x, 1.2f, 1e-4);
  world.Frame(0.05f);
  world.Frame(0.05f);
  EXPECT_NEAR(coinIcon->transform.localScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace game::testing
