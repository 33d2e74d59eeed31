/*
 * Checks the reward label that counts up to a number while it swells and changes colour, then
 * returns to its own looks. Every case builds a label, starts a count and advances one fixed step
 * at a time, comparing what is shown after each. The last one covers counts too short to animate,
 * both on a live component and in prefab data.
 */
#include "game/ingame_ui/effect_up_score.h"

#include <gtest/gtest.h>

#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/ui/install.h"
#include "game/ingame_ui/register_ingame_ui_types.h"

namespace game::testing {
namespace {

class CountingLabel : public ::testing::Test {
 protected:
  rd::World world;
  rd::Label* label = nullptr;
  EffectUpScore* effect = nullptr;

  CountingLabel() { world.MakeCurrent(); }

  void Make(int timeEffect, float addSizeFont) {
    rd::GameObject* o = world.CreateObject("TextCoinReward");
    // Kept off until the fields are written, so that the component first wakes with its final
    // settings.
    o->SetActive(false);
    label = o->AddComponent<rd::Label>();
    label->style.size = 40;
    label->color = {1, 1, 1, 1};
    effect = o->AddComponent<EffectUpScore>();
    effect->timeEffect = timeEffect;
    effect->addSizeFont = addSizeFont;
    effect->colorEffect = {1, 0, 0, 1};
    o->SetActive(true);
  }
  void Step() { world.Frame(world.time().fixedDeltaTime); }
};

TEST_F(CountingLabel, CountsPulsesAndSettlesOnTheExactValue) {
  struct Expect {
    std::string text;
    int size;
    float green;
  };
  // Over 4 steps the number gains (600 - 200) / 4 = 100 a step. The size gains 10 / 2 = 5 for two
  // steps and loses it for two, while green goes from 1 to 0 and back as the colour nears red.
  Make(4, 10);
  effect->StartEffect(600, 200);
  EXPECT_EQ(label->text, "200");
  const Expect steps[] = {
      {"300", 45, 0.5f}, {"400", 50, 0}, {"500", 45, 0.5f}, {"600", 40, 1}, {"600", 40, 1},
  };
  for (const Expect& e : steps) {
    Step();
    EXPECT_EQ(label->text, e.text);
    EXPECT_EQ(label->style.size, e.size);
    EXPECT_NEAR(label->color.g, e.green, 1e-5);
  }
  EXPECT_FALSE(effect->running());
}

TEST_F(CountingLabel, AnOddCountStillEndsOnItsTarget) {
  // Each step adds 7 / 5 = 1.4, so four steps make 5.6, shown as 6; only the closing step writes
  // 7.
  Make(5, 10);  // 2 steps out, 2 back, then the exact value; the count itself is not finished
  effect->StartEffect(7);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(label->text, "6");
  Step();
  EXPECT_EQ(label->text, "7");
  EXPECT_EQ(label->style.size, 40);
  EXPECT_FALSE(effect->running());
}

TEST_F(CountingLabel, ASizeStepBelowHalfAPixelLeavesTheSize) {
  // 0.8 over two steps is 0.4 each. Every step is rounded by itself, as a sum of 0.8 would show 41
  // on the second.
  Make(4, 0.8f);
  effect->StartEffect(10);
  for (int i = 0; i < 4; ++i) {
    Step();
    EXPECT_EQ(label->style.size, 40);
  }
}

// A live component is raised to the minimum, while a prefab with the same value fails to load and
// reports an error.
TEST_F(CountingLabel, ATooShortCountIsRefused) {
  Make(1, 10);
  EXPECT_EQ(effect->timeEffect, EffectUpScore::kMinTimeEffect);

  rd::ComponentRegistry types;
  RegisterInGameUiTypes(types);
  rd::PrefabLibrary library{"", types};
  std::vector<std::string> errors;
  auto prefab = library.Add("label.json", nlohmann::json::parse(R"({
    "components": [{"type": "EffectUpScore", "timeEffect": 1}]})"), &errors);
  EXPECT_FALSE(prefab);
  EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace game::testing
