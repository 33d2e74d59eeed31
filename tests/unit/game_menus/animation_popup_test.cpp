/*
 * Plays the popup animator on the test clock and reads a panel's position, scale and active flag
 * where one stage hands over to the next. The first tests use a bare panel: tables of show and
 * hide timelines, then shows and hides that cut into each other. The later ones put the panel
 * inside an rd::Popup and add the backdrop, the closing event, the back click and the shield that
 * takes presses during an animation. The lengths passed to Run matter: a show or a two-stage hide
 * asked for 0.25 s lasts 0.35 s.
 */
#include "game/menus/animation_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/popup.h"
#include "game/strings_sound/sound_manager.h"
#include "tests/unit/game_menus/menus_fixture.h"

namespace game::testing {
namespace {

// The panel sits straight on the canvas, outside any rd::Popup, so these tests see its own tween
// without a backdrop or a root that closes.
class AnimationPopupTest : public MenusTest {
 protected:
  AnimationPopup* anim = AnimationPopup::Instance();
  rd::GameObject* panel = Box(canvas, "Panel", {800, 500});

  float scale() const { return panel->transform.localScale().x; }
  rd::Vec2 pos() const { return PanelPosition(*panel); }
};

struct Timeline {
  TypePopup type;
  // Position or uniform scale (in x) at the start, after stage 1 and after stage 2.
  rd::Vec2 atStart, afterStage1, afterStage2;
  bool scales = false;
};

// Position gets the looser tolerance because floats near 2200 are about 0.00024 apart, so 1e-4
// would be finer than one float step.
void ExpectAt(const rd::Vec2& want, bool scales, float scale, rd::Vec2 pos, const char* when) {
  if (scales) EXPECT_NEAR(scale, want.x, 1e-4f) << when;
  else {
    EXPECT_NEAR(pos.x, want.x, 1e-3f) << when;
    EXPECT_NEAR(pos.y, want.y, 1e-3f) << when;
  }
}

// Show with time 0.25 and the default overshoot 0.1: stage 1 ends at 0.25 s, stage 2 at 0.35 s.
TEST_F(AnimationPopupTest, ShowTimelines) {
  // The plain slides run 100 units past the centre in their direction of travel and then settle:
  // LeftToRight goes from -2200 to 100 to 0. The Default slides reach the centre in stage 1 and
  // have nothing left to do in stage 2.
  const Timeline cases[] = {
      {TypePopup::Scale, {0, 0}, {1.1f, 0}, {1, 0}, true},
      {TypePopup::LeftToRight, {-2200, 0}, {100, 0}, {0, 0}},
      {TypePopup::RightToLeft, {2200, 0}, {-100, 0}, {0, 0}},
      {TypePopup::UpToDown, {0, 1200}, {0, -100}, {0, 0}},
      {TypePopup::DownToUp, {0, -1200}, {0, 100}, {0, 0}},
      {TypePopup::LeftToRightDefault, {-2200, 0}, {0, 0}, {0, 0}},
      {TypePopup::RightToLeftDefault, {2200, 0}, {0, 0}, {0, 0}},
      {TypePopup::UpToDownDefault, {0, 1200}, {0, 0}, {0, 0}},
      {TypePopup::DownToUpDefault, {0, -1200}, {0, 0}, {0, 0}},
  };
  for (const Timeline& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The previous case leaves the panel active at its end pose. Hiding and centring it again
    // means that ShowPopup itself must activate it and move it to the start.
    panel->SetActive(false);
    SetPanelPosition(*panel, {0, 0});
    panel->transform.SetLocalScale({1, 1});
    anim->ShowPopup(panel, c.type, 0.25f);
    EXPECT_TRUE(panel->activeSelf());
    // No frame has run yet, so the start pose must be set inside ShowPopup; otherwise the panel
    // would flash at its old place for a frame.
    ExpectAt(c.atStart, c.scales, scale(), pos(), "at once");
    Run(0.15f);  // mid stage 1: on the way, not there yet
    if (c.scales) EXPECT_LT(scale(), c.afterStage1.x);
    else EXPECT_GT(Distance(pos(), c.atStart), 1);
    Run(0.10f);
    ExpectAt(c.afterStage1, c.scales, scale(), pos(), "at 0.25 s");
    Run(0.10f);
    ExpectAt(c.afterStage2, c.scales, scale(), pos(), "at 0.35 s");
    EXPECT_FALSE(anim->IsAnimating());
  }
}

// Unlike a show, a hide has a first stage whose length depends on the type: a 0.1 s wind-up before
// the 0.25 s exit, or the 0.25 s exit alone for the Default types.
struct HideTimeline {
  TypePopup type;
  rd::Vec2 from;  // where the panel rests when the hide starts
  rd::Vec2 afterStage1;
  float stage1;   // seconds
  rd::Vec2 afterStage2;
  bool scales = false;
};

TEST_F(AnimationPopupTest, HideTimelinesEndInactive) {
  // A wind-up moves 100 units against the exit, counted from where the panel rests, while the
  // other axis goes to 0: from {40, 30}, LeftToRight first reaches 40 - 100 = -60 in x and 0 in y.
  const HideTimeline cases[] = {
      {TypePopup::Scale, {0, 0}, {1.1f, 0}, 0.1f, {0, 0}, true},
      {TypePopup::LeftToRight, {0, 0}, {-100, 0}, 0.1f, {2200, 0}},
      {TypePopup::LeftToRight, {40, 30}, {-60, 0}, 0.1f, {2200, 0}},  // wind-up from where it is
      {TypePopup::RightToLeft, {0, 0}, {100, 0}, 0.1f, {-2200, 0}},
      {TypePopup::UpToDown, {0, 0}, {0, 100}, 0.1f, {0, -1200}},
      {TypePopup::DownToUp, {20, 50}, {0, -50}, 0.1f, {0, 1200}},
      {TypePopup::LeftToRightDefault, {0, 0}, {2200, 0}, 0.25f, {2200, 0}},
      {TypePopup::RightToLeftDefault, {0, 0}, {-2200, 0}, 0.25f, {-2200, 0}},
      {TypePopup::UpToDownDefault, {0, 0}, {0, -1200}, 0.25f, {0, -1200}},
      {TypePopup::DownToUpDefault, {0, 0}, {0, 1200}, 0.25f, {0, 1200}},
  };
  for (const HideTimeline& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    panel->SetActive(true);
    SetPanelPosition(*panel, c.from);
    panel->transform.SetLocalScale({1, 1});
    anim->HidePopup(panel, c.type, 0.25f);
    Run(c.stage1);
    ExpectAt(c.afterStage1, c.scales, scale(), pos(), "after stage 1");
    // Rows with a 0.1 s first stage still have their exit to play, so the panel must be active
    // here. Rows with 0.25 s are finished and already inactive, and their end pose is checked
    // without more time passing.
    bool twoStages = c.stage1 < 0.2f;
    EXPECT_EQ(panel->activeSelf(), twoStages);
    if (twoStages) Run(0.25f);
    ExpectAt(c.afterStage2, c.scales, scale(), pos(), "at the end");
    EXPECT_FALSE(panel->activeSelf());
  }
}

TEST_F(AnimationPopupTest, TypesOutsideTheTableDoNothing) {
  panel->SetActive(false);
  anim->ShowPopup(panel, static_cast<TypePopup>(9), 0.25f);
  EXPECT_FALSE(panel->activeSelf());
  panel->SetActive(true);
  anim->HidePopup(panel, static_cast<TypePopup>(-1), 0.25f);
  // Longer than a full hide, so a panel still active at scale 1 shows that none was started.
  Run(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(scale(), 1);
  EXPECT_FALSE(world.tweens().IsTweening(panel));
}

// Show and Hide without a panel act on the object that carries the animator. The hide takes its
// type from typeHidePopup; the show type is left at its default, which starts from scale 0.
TEST_F(AnimationPopupTest, ShowAndHideOfTheAnimatorsOwnObject) {
  rd::GameObject* self = &anim->gameObject();
  anim->typeHidePopup = TypePopup::DownToUpDefault;
  anim->Hide();
  Run(0.25f);
  EXPECT_FALSE(self->activeSelf());
  EXPECT_NEAR(PanelPosition(*self).y, 1200, 1e-3f);
  anim->Show();
  EXPECT_TRUE(self->activeSelf());
  EXPECT_EQ(self->transform.localScale().x, 0);
  Run(0.35f);
  EXPECT_NEAR(self->transform.localScale().x, 1, 1e-4f);
}

// The hide is cut at 0.2 s, in its second stage, and would have deactivated the panel at 0.35 s.
// That is only 0.15 s into the new show, so the show must cancel that ending too, not just take
// over the scale.
TEST_F(AnimationPopupTest, AShowDuringAHideWinsAndTheHideNeverDeactivates) {
  anim->HidePopup(panel, TypePopup::Scale, 0.25f);
  Run(0.2f);
  anim->ShowPopup(panel, TypePopup::Scale, 0.25f);
  Run(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NEAR(scale(), 1, 1e-4f);
}

// The show is still in stage 1 when the hide begins. If its later stages survived, they would pull
// the panel back to x = 0 instead of letting it rest at 2200.
TEST_F(AnimationPopupTest, AHideDuringAShowEndsHidden) {
  panel->SetActive(false);
  anim->ShowPopup(panel, TypePopup::LeftToRight, 0.25f);
  Run(0.1f);
  anim->HidePopup(panel, TypePopup::LeftToRightDefault, 0.25f);
  Run(1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_NEAR(pos().x, 2200, 1e-3f);
}

// A popup as screens build it: a dimmed root holding the panel.
class PopupOpenCloseTest : public AnimationPopupTest {
 protected:
  rd::Popup* root = rd::CreatePopup(*canvas, "Root");
  rd::GameObject* content = Box(&root->gameObject(), "Content", {800, 500});
  // The backdrop's designed alpha, read once the image exists. Opening must fade to this value, so
  // the tests compare with it and not with a fixed number.
  float restAlpha = 0;

  void SetUp() override {
    Frame();  // the popup's backdrop is made when it wakes
    restAlpha = root->gameObject().GetComponent<rd::Image>()->color.a;
  }
  float backdropAlpha() const { return root->gameObject().GetComponent<rd::Image>()->color.a; }
};

// Two timelines run side by side on closing. The backdrop fade takes 0.25 s, then closes the root
// and raises onClosed once; the panel's hide takes 0.1 + 0.25 = 0.35 s and only then clears the
// panel's own active flag.
TEST_F(PopupOpenCloseTest, OpenFadesTheBackdropInAndCloseHidesTheRootBeforeThePanelEnds) {
  int closed = 0;
  root->onClosed.AddListener([&] { ++closed; });
  anim->OpenPopup(&root->gameObject(), content);
  EXPECT_TRUE(root->isOpen());
  EXPECT_EQ(backdropAlpha(), 0);
  Run(0.35f);
  EXPECT_NEAR(backdropAlpha(), restAlpha, 1e-4f);
  anim->ClosePopup(&root->gameObject(), content);
  Run(0.2f);
  EXPECT_TRUE(root->isOpen());
  EXPECT_LT(backdropAlpha(), restAlpha);
  Run(0.05f);
  EXPECT_FALSE(root->isOpen());  // at 0.25 s, while the panel still shrinks
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(content->activeSelf());
  Run(0.1f);
  EXPECT_FALSE(content->activeSelf());
}

TEST_F(PopupOpenCloseTest, ClosingPlaysTheBackClick) {
  rd::GameObject* o = world.CreateObject("SoundManager");
  o->SetActive(false);
  auto* sound = o->AddComponent<SoundManager>();
  sound->sourceButton.Reset(o->AddComponent<rd::AudioSource>());
  // Two different names tell the back click from the ordinary one.
  sound->clipClickButton = "click";
  sound->clipClickButtonBack = "click_back";
  anim->OpenPopup(&root->gameObject(), content);
  // Checked after opening, so the back click below can only come from ClosePopup.
  EXPECT_EQ(sound->sourceButton->clip(), "");
  anim->ClosePopup(&root->gameObject(), content);
  EXPECT_EQ(sound->sourceButton->clip(), "click_back");
}

TEST_F(PopupOpenCloseTest, ReopeningDuringACloseLeavesItOpen) {
  anim->OpenPopup(&root->gameObject(), content);
  Run(0.5f);
  // Three points of a close: at 0.05 s the panel is still winding up, at 0.2 s panel and backdrop
  // are both on their way out, and at 0.3 s the root has closed while the panel still shrinks. The
  // full second after reopening would expose any leftover ending of the close.
  for (float after : {0.05f, 0.2f, 0.3f}) {
    SCOPED_TRACE(after);
    anim->ClosePopup(&root->gameObject(), content);
    Run(after);
    anim->OpenPopup(&root->gameObject(), content);
    Run(1);
    EXPECT_TRUE(root->isOpen());
    EXPECT_TRUE(content->activeSelf());
    EXPECT_NEAR(content->transform.localScale().x, 1, 1e-4f);
    EXPECT_NEAR(backdropAlpha(), restAlpha, 1e-4f);  // faded to the designed alpha, not to 0
  }
}

TEST_F(PopupOpenCloseTest, PressesAreSwallowedWhileAPopupAnimates) {
  int clicks = 0;
  CountingButton(content, &clicks);
  anim->OpenPopup(&root->gameObject(), content);
  Tap({480, 270});  // 0.1 s into the entrance
  EXPECT_EQ(clicks, 0);
  // The first tap used 0.1 s of the entrance, so this brings the total to 0.4 s, past its end at
  // 0.35 s.
  Run(0.3f);
  EXPECT_FALSE(anim->IsAnimating());
  Tap({480, 270});
  EXPECT_EQ(clicks, 1);
  anim->ClosePopup(&root->gameObject(), content);
  Tap({480, 270});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopupOpenCloseTest, AStoppedClockNeverLocksTheScreen) {
  int clicks = 0;
  CountingButton(canvas, &clicks);  // on the screen, beside the closed popup
  // With the clock stopped the show can't reach its end, so a shield that waited for that end
  // would block the screen for good. Presses must therefore pass while time stands still.
  world.time().timeScale = 0;
  anim->ShowPopup(panel, TypePopup::Scale, 0.25f);  // frozen at scale 0 on a stopped clock
  Tap({480, 270});
  EXPECT_EQ(clicks, 1);
  world.time().timeScale = 1;
  Frame();
  Tap({480, 270});
  EXPECT_EQ(clicks, 1);  // running again: the shield is back until the show ends
  Run(0.35f);
  Tap({480, 270});
  EXPECT_EQ(clicks, 2);
}

// A fade can't advance without time, so both calls must write their final alpha directly, before
// any frame runs.
TEST_F(PopupOpenCloseTest, OnAStoppedClockTheBackdropShowsAtOnce) {
  world.time().timeScale = 0;
  anim->OpenPopup(&root->gameObject(), content);
  EXPECT_NEAR(backdropAlpha(), restAlpha, 1e-4f);
  anim->ClosePopup(&root->gameObject(), content);
  EXPECT_EQ(backdropAlpha(), 0);
}

TEST_F(PopupOpenCloseTest, APanelGoingWithItsSceneReleasesTheShield) {
  int clicks = 0;
  CountingButton(canvas, &clicks);
  anim->ShowPopup(panel, TypePopup::Scale, 0.25f);
  // The show loses its panel before it can finish, so the shield must be released by the removal
  // and not by the end of the tween. The frame lets the removal go through before the tap.
  world.Destroy(panel);
  Frame();
  Tap({480, 270});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game::testing
