// Playing skins and animations on the preview figure, and how unknown names show.
#include <gtest/gtest.h>

#include "engine/render/painter.h"
#include "engine/render/rig_drawing.h"
#include "engine/render/rig_library.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/window.h"

namespace rd {
namespace {

// The library is declared before the renderer, which is given its address, so it is destroyed
// after the renderer.
class RigRendererTest : public testing::Test {
 protected:
  // The numbers keep the sums easy. "raise" is linear from 0 to 100 degrees in one second, so the
  // arm's angle is 100 times the time. "bow" lasts half a second and hands over to "idle", which
  // loops every two seconds. Blending is switched off so that a pose can be compared exactly; the
  // blending test turns it on again.
  void SetUp() override {
    std::vector<std::string> errors;
    ASSERT_TRUE(library.LoadJson(nlohmann::json::parse(R"({
      "skins": {"red": {"color": "#ff0000"}},
      "animations": {
        "idle": {"length": 2, "keys": [{"t": 0, "angles": {"head": 1}}, {"t": 1, "angles": {"head": 3}}]},
        "raise": {"keys": [{"t": 0, "ease": "linear"}, {"t": 1, "angles": {"upperArmFront": 100}}]},
        "bow": {"end": "idle", "keys": [{"t": 0, "ease": "linear"}, {"t": 0.5, "angles": {"torso": -40}}]}}})"),
                                 "test.json", &errors));
    rig.SetLibrary(&library);
    rig.blendSeconds = 0;
  }
  float Arm() const { return rig.pose().angle(RigPart::kUpperArmFront); }
  RigLibrary library;
  RigRenderer rig;
};

// At 0.5 the arm is half way, at 50. The next step reaches 1.1, past the end at 1, and must stop
// at 100 rather than overshoot. One more step after that shows that onFinished is not called again
// while the last pose is held.
TEST_F(RigRendererTest, PlayedOnceHoldsItsLastPoseAndSaysSoOnce) {
  std::vector<std::string> finished;
  rig.onFinished = [&](const std::string& name) { finished.push_back(name); };
  ASSERT_TRUE(rig.PlayAnimation("raise", false));
  rig.Advance(0.5f);
  EXPECT_NEAR(Arm(), 50, 1e-3f);
  EXPECT_TRUE(rig.isPlaying());
  rig.Advance(0.6f);
  rig.Advance(1.0f);
  EXPECT_FLOAT_EQ(Arm(), 100);
  EXPECT_FALSE(rig.isPlaying());
  EXPECT_EQ(finished, std::vector<std::string>{"raise"});
}

// Time 1.25 in a one-second loop wraps to 0.25, which gives an angle of 25.
TEST_F(RigRendererTest, LoopingKeepsGoingPastItsEnd) {
  rig.PlayAnimation("raise", true);
  rig.Advance(1.25f);
  EXPECT_TRUE(rig.isPlaying());
  EXPECT_NEAR(Arm(), 25, 1e-3f);
}

// The step to 0.6 crosses the end of "bow" at 0.5, so the switch to "idle" happens inside that
// Advance. The callback is given the name of the animation that ended, not of the one that
// follows.
TEST_F(RigRendererTest, PlayedOnceWithIdleEndGoesBackToIdle) {
  std::vector<std::string> finished;
  rig.onFinished = [&](const std::string& name) { finished.push_back(name); };
  rig.PlayAnimation("bow", false);
  rig.Advance(0.6f);
  EXPECT_EQ(rig.animationName(), "idle");
  EXPECT_TRUE(rig.isPlaying());
  EXPECT_EQ(finished, std::vector<std::string>{"bow"});
  rig.Advance(5);  // idle loops for ever
  EXPECT_TRUE(rig.isPlaying());
  EXPECT_EQ(finished.size(), 1u);
}

// At the switch the arm stands at 100, while "idle" does not move it and so wants 0. Half way
// through the 0.2 second blend the angle must lie strictly between the two; the curve of the blend
// is left free.
TEST_F(RigRendererTest, SwitchingBlendsFromThePoseOnScreen) {
  rig.blendSeconds = 0.2f;
  rig.PlayAnimation("raise", false);
  rig.Advance(1);
  ASSERT_FLOAT_EQ(Arm(), 100);
  rig.PlayAnimation("idle", true);
  EXPECT_FLOAT_EQ(Arm(), 100);  // no jump on the frame of the switch
  rig.Advance(0.1f);
  EXPECT_GT(Arm(), 0.f);
  EXPECT_LT(Arm(), 100.f);
  rig.Advance(0.2f);
  EXPECT_FLOAT_EQ(Arm(), 0);
  // The new animation's clock runs during the blend: 0.1 and 0.2 make 0.3 seconds since the
  // switch, not the time since the blend ended.
  EXPECT_FLOAT_EQ(rig.pose().angle(RigPart::kHead), library.FindAnimation("idle")->Sample(0.3f, true).angle(RigPart::kHead));
}

// A failed SetSkin still records the name asked for, and the next call that succeeds clears the
// error.
TEST_F(RigRendererTest, UnknownNamesAreErrorsWithAVisibleFallback) {
  EXPECT_FALSE(rig.SetSkin("purple"));
  EXPECT_NE(rig.error().find("unknown skin \"purple\""), std::string::npos);
  EXPECT_EQ(rig.skinName(), "purple");
  EXPECT_TRUE(rig.SetSkin("red"));
  EXPECT_TRUE(rig.error().empty());

  rig.PlayAnimation("raise", true);
  rig.Advance(0.5f);
  // The arm is at 50 here, so the 0 checked below can come only from the reset to the rest pose.
  EXPECT_FALSE(rig.PlayAnimation("dance", true));
  EXPECT_NE(rig.error().find("unknown animation \"dance\""), std::string::npos);
  EXPECT_FALSE(rig.isPlaying());
  EXPECT_FLOAT_EQ(Arm(), 0);  // the rest pose, not a frozen frame of the last one
  rig.Advance(1);
  EXPECT_FLOAT_EQ(Arm(), 0);
  EXPECT_TRUE(rig.PlayAnimation("raise", false));
  EXPECT_TRUE(rig.error().empty());
}

// Drawn into a small off-screen target: a figure 100 pixels per unit, feet at the bottom.
class RigDrawingTest : public testing::Test {
 protected:
  // The dot and the bar are white, so tinting them gives exactly the skin's colour. The wing is
  // green, which no skin here uses.
  void SetUp() override {
    std::string error;
    window = Window::Create({200, 260, true}, &error);
    ASSERT_NE(window, nullptr) << error;
    painter = std::make_unique<Painter>(window->renderer(), nullptr);
    std::vector<std::string> errors;
    ASSERT_TRUE(atlas.LoadJson(nlohmann::json::parse(R"({"sprites": {
      "dot": {"size": [1, 1], "shapes": [{"type": "circle", "center": [0, 0], "radius": 0.5, "fill": "#ffffff"}]},
      "bar": {"size": [1, 0.4], "shapes": [{"type": "rect", "center": [0, 0], "size": [1, 0.4], "fill": "#ffffff"}]},
      "wing": {"size": [1, 1], "shapes": [{"type": "rect", "center": [0, 0], "size": [1, 1], "fill": "#00ff00"}]}}})"),
                               "t.json", &errors));
  }
  // Draws one figure in the rest pose on black and returns the pixel at a point given in figure
  // units, as 0xRRGGBB. The y axis is flipped: {0, 1.4} is read at x 100, y 250 - 140 = 110. Flush
  // must come before the read, or drawing still held by the painter would be missing.
  uint32_t Draw(const RigSkin& skin, RigDrawOptions options, Vec2 at) {
    painter->Clear(Color::Rgb(0x000000));
    options.atlas = &atlas;
    painter->PushTransform(Affine::Translate({100, 250}) * Affine::Scale({100, -100}));
    DrawRig(*painter, skin, {}, options);
    painter->PopTransform();
    painter->Flush();
    SDL_Rect r{int(100 + at.x * 100), int(250 - at.y * 100), 1, 1};
    uint32_t argb = 0;
    SDL_RenderReadPixels(window->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return argb & 0xffffff;
  }
  // Swaps the sprite names for ones in the test atlas. A part whose bone has no sprite keeps an
  // empty name.
  RigSkin Skin(Color color) {
    RigSkin skin = RigSkin::Plain("t", color, color);
    for (RigPart p : RigParts()) {
      std::string_view base = BoneOf(p).sprite;
      skin.look(p).sprite = base.empty() ? "" : base == "shape_circle" ? "dot" : "bar";
    }
    return skin;
  }
  std::unique_ptr<Window> window;
  std::unique_ptr<Painter> painter;
  SpriteAtlas atlas;
};

// The green beside the chest proves that the wing was drawn at all; without it, red at the chest
// would not show which of the two is in front.
TEST_F(RigDrawingTest, PartsTakeTheSkinColourAndTheWingHidesBehindTheTorso) {
  Vec2 chest{0, 1.4f}, headCentre{0, 2.05f}, besideChest{-0.3f, 1.4f};
  EXPECT_EQ(Draw(Skin(Color::Rgb(0xff0000)), {}, chest), 0xff0000u);
  EXPECT_EQ(Draw(Skin(Color::Rgb(0x0000ff)), {}, headCentre), 0x0000ffu);
  EXPECT_EQ(Draw(Skin(Color::Rgb(0xff0000)), {.wing = "wing"}, chest), 0xff0000u);
  EXPECT_EQ(Draw(Skin(Color::Rgb(0xff0000)), {.wing = "wing"}, besideChest), 0x00ff00u);
}

TEST_F(RigDrawingTest, MissingSkinAndMissingSpritesShowMagenta) {
  RigSkin missing = RigSkin::Missing();
  // With a sprite the atlas does have, the magenta must come from the skin's colour and not from a
  // failed sprite lookup.
  for (RigPart p : RigParts()) if (!missing.look(p).sprite.empty()) missing.look(p).sprite = "bar";
  EXPECT_EQ(Draw(missing, {}, {0, 1.4f}), 0xff00ffu);
  RigSkin typo = Skin(Color::Rgb(0xffffff));
  typo.look(RigPart::kHead).sprite = "no_such_sprite";
  // Neither the skin's white nor the black background may show, so something was drawn in place of
  // the unknown sprite.
  uint32_t head = Draw(typo, {}, {-0.1f, 2.1f});
  EXPECT_NE(head, 0xffffffu);
  EXPECT_NE(head, 0x000000u);
}

}  // namespace
}  // namespace rd
