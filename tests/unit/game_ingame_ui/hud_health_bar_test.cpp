/*
 * Checks that the HUD's two health bars mirror the fighters' bars in the world. A test changes Hp
 * on a world bar, runs frames and reads the anchors of the fill and the trail, which hold the
 * shown health as a fraction of the bar's width. The world bars go on supplying the health while
 * their own drawing is switched off.
 */
#include "game/ingame_ui/hud_health_bar.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/duel/fighter_health_bar.h"
#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {
namespace {

// Leaves alpha out of the comparison.
void ExpectColor(rd::Color got, rd::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-4f);
  EXPECT_NEAR(got.g, want.g, 1e-4f);
  EXPECT_NEAR(got.b, want.b, 1e-4f);
}

TEST(HealthColor, GreenWhenFullYellowAtHalfRedWhenEmpty) {
  ExpectColor(HealthColor(1), rd::Color::Rgb(0x3fcf5a));
  ExpectColor(HealthColor(0.5f), rd::Color::Rgb(0xf2c230));
  ExpectColor(HealthColor(0), rd::Color::Rgb(0xe5483a));
  // Health above 1 is treated as full.
  ExpectColor(HealthColor(7), HealthColor(1));
}

// The HUD with the fight scene's two world bars: a fill sprite carrying the bar, a frame and a
// label, the low-health drip and a blood burst.
class HudBars : public HudTest {
 protected:
  FighterHealthBar* WorldBar(const char* name) {
    rd::GameObject* root = world.CreateObject(name);
    world.CreateObject("Cadre", root)->AddComponent<rd::SpriteRenderer>();
    rd::GameObject* fill = world.CreateObject("Fill", root);
    fill->AddComponent<rd::SpriteRenderer>();
    auto* bar = fill->AddComponent<FighterHealthBar>();
    rd::GameObject* drip = world.CreateObject("Sang", root);
    drip->AddComponent<rd::ParticleEmitter>();
    // The drip is handed to the bar while the burst below is not; the HUD has to silence the first
    // and leave the second running.
    bar->bloodDripping.Reset(drip);
    world.CreateObject("Sang impact 1", root)->AddComponent<rd::ParticleEmitter>();
    return bar;
  }
  rd::RectTransform* Rect(const char* path) { return Part(path)->GetComponent<rd::RectTransform>(); }

  // Built after the base fixture but before Open, so both bars exist when the HUD wakes. Nothing
  // here passes them to it.
  FighterHealthBar* blue = WorldBar("Barre gauche");
  FighterHealthBar* red = WorldBar("Barre droite");
};

TEST_F(HudBars, EachFillFollowsItsFighterAndEmptiesTowardTheCentre) {
  Open();
  blue->Hp = 0.75f;
  red->Hp = 0.25f;
  Frame();
  rd::RectTransform* mine = Rect("TopBar/HealthPlayer/Fill");
  rd::RectTransform* theirs = Rect("TopBar/HealthEnemy/Fill");
  EXPECT_EQ(mine->anchorMin, (rd::Vec2{0, 0}));
  EXPECT_EQ(mine->anchorMax, (rd::Vec2{0.75f, 1}));
  // The enemy's fill is pinned to the right edge, so its left anchor moves: 1 - 0.25 = 0.75. The
  // player's is pinned to the left and ends at its health, 0.75.
  EXPECT_EQ(theirs->anchorMin, (rd::Vec2{0.75f, 0}));
  EXPECT_EQ(theirs->anchorMax, (rd::Vec2{1, 1}));
  EXPECT_NE(Part("TopBar/HealthEnemy/Fill")->GetComponent<rd::Image>()->color, rd::Color::Rgb(0x3fcf5a));
}

TEST_F(HudBars, TheTrailHoldsWhatABlowTookThenCatchesUp) {
  Open();
  blue->Hp = 0.5f;
  Frame();
  rd::RectTransform* trail = Rect("TopBar/HealthPlayer/Trail");
  EXPECT_FLOAT_EQ(trail->anchorMax.x, 1);
  Run(0.2f);
  EXPECT_FLOAT_EQ(trail->anchorMax.x, 1);  // still waiting
  // 1.75 s after the blow, time enough for the trail to wait and then shrink to the fill.
  Run(1.5f);
  EXPECT_FLOAT_EQ(trail->anchorMax.x, 0.5f);
  blue->Hp = 0.8f;  // healed: no trail above the fill
  Frame();
  EXPECT_FLOAT_EQ(trail->anchorMax.x, 0.8f);
}

TEST_F(HudBars, TheWorldBarStopsDrawingButItsBloodBurstsStay) {
  Open();
  rd::GameObject* root = world.Find("Barre gauche");
  EXPECT_FALSE(root->Find("Cadre")->GetComponent<rd::SpriteRenderer>()->enabled());
  // Only the renderer goes dark. The Fill object also carries the FighterHealthBar whose Hp the
  // HUD reads.
  EXPECT_FALSE(root->Find("Fill")->GetComponent<rd::SpriteRenderer>()->enabled());
  EXPECT_FALSE(root->Find("Sang")->GetComponent<rd::ParticleEmitter>()->enabled());
  EXPECT_TRUE(root->Find("Sang impact 1")->GetComponent<rd::ParticleEmitter>()->enabled());
}

}  // namespace
}  // namespace game::testing
