// The fighter's small helpers: feet, facing, returning parts and the spawn lift.
#include <gtest/gtest.h>

#include "engine/core/contact.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/distance_correction.h"
#include "game/duel/head_direction.h"
#include "game/duel/joystick.h"
#include "game/duel/foot.h"
#include "game/duel/player_direction.h"
#include "game/duel/ground_lift.h"
#include "game/duel/skin_orientation.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

// Only the tag is filled in, since the tests call the contact handlers directly instead of letting
// physics find an overlap.
rd::Collision With(const char* tag) {
  rd::Collision c;
  c.otherTag = tag;
  return c;
}

// The push is the expected upward jump with a jumpPower of 4. It is compared only for surfaces
// that count as landing, so the wall's 0 is a filler.
struct LandingCase {
  const char* tag;
  bool lands;
  float push;
};

class FootLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(FootLanding, GroundAndBouncySurfacesPushAndCountAsContact) {
  rd::World world;
  auto* fighter = world.CreateObject("bout")->AddComponent<PlayerDirection>();
  auto* foot = world.CreateObject("Pied")->AddComponent<Foot>();
  foot->jumpPower = 4;
  // Wired by hand, as the foot reports its contacts by writing the fighter's ColTime.
  foot->DirectionPlayer.Reset(fighter);
  foot->OnCollisionEnter(With(GetParam().tag));
  EXPECT_EQ(foot->pushingUp, GetParam().lands);
  EXPECT_EQ(fighter->ColTime, GetParam().lands ? 100 : 0);
  if (GetParam().lands) {
    EXPECT_FLOAT_EQ(foot->jump.y, GetParam().push);
  }
  // A value that neither outcome writes: leaving the ground must set 100 again, while leaving a
  // wall must not touch it, so 3 stays.
  fighter->ColTime = 3;
  foot->OnCollisionExit(With(GetParam().tag));
  EXPECT_FALSE(foot->pushingUp);
  EXPECT_EQ(fighter->ColTime, GetParam().lands ? 100 : 3);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, FootLanding,
                         ::testing::Values(LandingCase{"sol", true, 9.5f}, LandingCase{"rebond", true, 25},
                                           LandingCase{"mur", false, 0}),
                         [](const auto& info) { return std::string(info.param.tag); });

// The foot has no fighter here and never leaves the ground, so only its own count can end the
// push: step 100 still pushes, step 101 does not.
TEST(FootLanding, APushEndsAHundredStepsAfterTheLanding) {
  rd::World world;
  auto* foot = world.CreateObject("Pied")->AddComponent<Foot>();
  world.Frame(0);
  foot->OnCollisionEnter(With("sol"));
  for (int i = 0; i < 100; ++i) world.FixedStep();
  EXPECT_TRUE(foot->pushingUp);
  world.FixedStep();
  EXPECT_FALSE(foot->pushingUp);
}

// Where a turn is expected, startMirrored is the opposite of mirrored, so a Turn that did nothing
// would fail. The two cases at the threshold start from either side to show that nothing is
// written.
struct FacingCase {
  const char* name;
  rd::Vec2 steered;
  float orientation;
  bool startMirrored;
  bool mirrored;
};

class BodyFacing : public ::testing::TestWithParam<FacingCase> {};

// The threshold is strict: an x of exactly 0.1 does not turn the body. An orientation of -1 is for
// a sprite drawn facing left, which reverses the mirroring: steering left then needs no flip.
TEST_P(BodyFacing, FollowsTheLastSteeringBeyondATenth) {
  rd::World world;
  auto* fighter = world.CreateObject("bout")->AddComponent<PlayerDirection>();
  rd::GameObject* body = world.CreateObject("Corps");
  auto* sprite = body->AddComponent<rd::SpriteRenderer>();
  sprite->flipX = GetParam().startMirrored;
  auto* facing = body->AddComponent<SkinOrientation>();
  facing->dir.Reset(fighter);
  facing->orientation = GetParam().orientation;
  world.Frame(0);
  fighter->direction = GetParam().steered;
  facing->Turn();
  // A zero direction is inside the dead zone, so this second Turn must not undo the first.
  fighter->direction = {};  // letting go keeps the last facing
  facing->Turn();
  EXPECT_EQ(sprite->flipX, GetParam().mirrored);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, BodyFacing,
    ::testing::Values(FacingCase{"Right", {1, 0}, 1, true, false}, FacingCase{"Left", {-1, 0}, 1, false, true},
                      FacingCase{"LeftOnALeftFacingSprite", {-1, 0}, -1, true, false},
                      FacingCase{"ExactlyATenthChangesNothing", {0.1f, 0.995f}, 1, true, true},
                      FacingCase{"ExactlyATenthChangesNothingEither", {0.1f, 0.995f}, 1, false, false}),
    rd::test_support::CaseName());

// Mirrored means facing left. The enemy's head always goes by the two positions; the player's does
// so only while the stick is idle.
struct HeadCase {
  const char* name;
  float stickX;
  float playerX, enemyX;
  bool playerMirrored, enemyMirrored;
};

class HeadFacing : public ::testing::TestWithParam<HeadCase> {};

// With the stick at -1 and the player at -2, left of the enemy at 2, the player's head turns left,
// away from the enemy, while the enemy's still looks left at the player. Idle in the same places,
// the player's head would look right. At equal x both heads are mirrored.
TEST_P(HeadFacing, HeadsFaceTheStickOrEachOther) {
  rd::World world;
  auto* stick = world.CreateObject("Stick")->AddComponent<LeftJoystick>();
  stick->SetDeviceInput({GetParam().stickX, 0});
  rd::GameObject* p1 = world.CreateObject("Corps");
  rd::GameObject* p2 = world.CreateObject("Corps 2");
  p1->transform.SetPosition({GetParam().playerX, 0});
  p2->transform.SetPosition({GetParam().enemyX, 0});
  auto* head1 = world.CreateObject("Tete")->AddComponent<rd::SpriteRenderer>();
  auto* head2 = world.CreateObject("Tete (3)")->AddComponent<rd::SpriteRenderer>();
  auto* heads = world.CreateObject("Heads")->AddComponent<HeadDirection>();
  heads->posPlayer.Reset(p1);
  heads->posEnemy.Reset(p2);
  heads->headPlayer.Reset(head1);
  heads->headEnemy.Reset(head2);
  heads->joystick.Reset(stick);
  // Everything is wired before this single frame, which is enough for the heads to be turned.
  world.Frame(0.01f);
  EXPECT_EQ(head1->flipX, GetParam().playerMirrored);
  EXPECT_EQ(head2->flipX, GetParam().enemyMirrored);
}

INSTANTIATE_TEST_SUITE_P(Positions, HeadFacing,
                         ::testing::Values(HeadCase{"IdleLeftOfTheEnemy", 0, -2, 2, false, true},
                                           HeadCase{"IdleRightOfTheEnemy", 0, 2, -2, true, false},
                                           HeadCase{"IdleLevel", 0, 1, 1, true, true},
                                           HeadCase{"SteeringAwayFromTheEnemy", -1, -2, 2, true, true},
                                           HeadCase{"SteeringTowardTheEnemy", -1, 2, -2, true, false}),
                         rd::test_support::CaseName());

// The place is taken when the part is switched on and put back when it is switched off. Moves in
// between, here to {5, 5} with a turn of 30, are lost.
TEST(DistanceCorrection, APartSwitchedOffGoesBackWhereItWasWhenSwitchedOn) {
  rd::World world;
  rd::GameObject* part = world.CreateObject("Lame");
  part->transform.SetPosition({1, 2});
  part->AddComponent<DistanceCorrection>();
  world.Frame(0);
  part->transform.SetPosition({5, 5});
  part->transform.SetRotation(30);
  part->SetActive(false);
  EXPECT_EQ(part->transform.position(), (rd::Vec2{1, 2}));
  EXPECT_FLOAT_EQ(part->transform.rotation(), 0);
  // Moved while off, so the next switching on must remember {7, 0}; keeping the first place would
  // give {1, 2} again.
  part->transform.SetPosition({7, 0});
  part->SetActive(true);  // remembered anew
  part->SetActive(false);
  EXPECT_EQ(part->transform.position(), (rd::Vec2{7, 0}));
}

TEST(GroundLift, LiftsOutOfTheGroundOnlyDuringItsFirstSteps) {
  rd::World world;
  rd::GameObject* fighter = world.CreateObject("Perso");
  auto* lift = fighter->AddComponent<GroundLift>();
  world.Frame(0);
  world.FixedStep();
  EXPECT_FLOAT_EQ(fighter->transform.position().y, 0);  // nothing overlapped yet
  lift->OnTriggerEnter(With("sol"));
  // The wall is touched along with the ground but adds nothing: four steps at 0.5 give exactly 2.
  lift->OnTriggerEnter(With("mur"));
  for (int i = 0; i < 4; ++i) world.FixedStep();
  EXPECT_FLOAT_EQ(fighter->transform.position().y, 2);
  // The wall is still touched after this, so the unchanged height also shows that a wall alone
  // does not lift.
  lift->OnTriggerExit(With("sol"));
  world.FixedStep();
  EXPECT_FLOAT_EQ(fighter->transform.position().y, 2);
  lift->OnTriggerEnter(With("rebond"));
  // The overlap never ends, so only the lift's own time can stop it: 193 of these 300 steps raise
  // the fighter by 0.5 each, from 2 to 98.5, and the rest leave it there.
  for (int i = 0; i < 300; ++i) world.FixedStep();
  EXPECT_FLOAT_EQ(fighter->transform.position().y, 2 + 0.5f * 193);  // stops once time runs out
  EXPECT_EQ(lift->time, -4);
}

}  // namespace
}  // namespace game
