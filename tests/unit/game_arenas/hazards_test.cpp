// The arena pieces on a fake clock: each test builds a piece (and, where it matters, a probe body)
// in a bare world with physics, steps it, and checks what a player would see.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/assets_dir.h"
#include "engine/core/contact.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/arenas/hazards/breakable_block.h"
#include "game/arenas/hazards/block_move.h"
#include "game/arenas/hazards/crumbling_block.h"
#include "game/arenas/hazards/hazard_damage.h"
#include "game/arenas/hazards/jolting_ground.h"
#include "game/arenas/hazards/arena_links.h"
#include "game/arenas/hazards/moving_object.h"
#include "game/arenas/hazards/portal.h"
#include "game/arenas/hazards/round_go.h"
#include "game/arenas/hazards/time_bomb.h"
#include "game/arenas/hazards/trap.h"
#include "game/arenas/scenery/ball.h"
#include "game/arenas/scenery/cloud_move.h"
#include "game/core/manager.h"
#include "game/arenas/scenery/water_movement.h"
#include "game/arenas/scenery/wave_modulation.h"

namespace game {
namespace {

class HazardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto matrix = rd::LayerMatrix::Load(rd::AssetsPath("physics/layers.json"), &error);
    ASSERT_TRUE(matrix) << error;
    rd::PhysicsWorld::Install(world_, *matrix);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world_.Frame(0.02f);
  }
  rd::GameObject* Piece(const char* name, rd::Vec2 at = {}) {
    rd::GameObject* o = world_.CreateObject(name);
    o->transform.SetPosition(at);
    return o;
  }
  static rd::Collision Touch(int layer, const char* tag = "Untagged") {
    rd::Collision c;
    c.otherLayer = layer;
    c.otherTag = tag;
    return c;
  }
  rd::World world_;
};

TEST_F(HazardTest, BreakableBlockTakesSixteenBlowsAndBreaksOnTheSeventeenthOnlyFromWeapons) {
  struct Case { const char* tag; int blows; bool standing; };
  for (Case c : {Case{"arme", 16, true}, Case{"arme", 17, false}, Case{"membre", 40, true}}) {
    SCOPED_TRACE(std::string(c.tag) + " x" + std::to_string(c.blows));
    rd::GameObject* o = Piece("Block");
    auto* picture = o->AddComponent<rd::SpriteRenderer>();
    auto* block = o->AddComponent<BreakableBlock>();
    block->AppBlock.Reset(picture);
    Steps(1);
    for (int i = 0; i < c.blows; ++i) block->OnCollisionEnter(Touch(16, c.tag));
    EXPECT_EQ(o->activeSelf(), c.standing);
    if (c.standing && c.blows == 16) {  // darkened with wear
      EXPECT_NEAR(picture->color.r, 0.04f, 1e-4f);
    }
    world_.Destroy(o);
  }
}

TEST_F(HazardTest, MineGoesOffOnItsThirdStepOnceAndShowsItsExplosionWhereItWas) {
  struct Case { int layer; const char* tag; bool fires; };
  for (Case c : {Case{8, "membre", true}, Case{11, "tete", true}, Case{16, "arme", true}, Case{10, "sol", false}}) {
    SCOPED_TRACE(c.layer);
    rd::GameObject* blast = Piece("Blast");
    blast->SetActive(false);
    rd::GameObject* o = Piece("Mine", {3, 1});
    auto* trap = o->AddComponent<Trap>();
    trap->Blast.Reset(blast);
    Steps(1);
    trap->OnTriggerEnter(Touch(c.layer, c.tag));
    trap->OnTriggerEnter(Touch(c.layer, c.tag));  // a second touch while it ticks changes nothing
    Steps(2);
    EXPECT_TRUE(o->activeSelf());
    Steps(1);
    EXPECT_EQ(o->activeSelf(), !c.fires);
    EXPECT_EQ(blast->activeSelf(), c.fires);
    if (c.fires) {
      EXPECT_EQ(blast->transform.position(), (rd::Vec2{3, 1}));
    }
    world_.Destroy(o);
    world_.Destroy(blast);
  }
}

TEST_F(HazardTest, TimeBombCountsDownFromItsDrawAndExplodesOnce) {
  rd::GameObject* o = Piece("Bomb");
  o->AddComponent<rd::SpriteRenderer>();
  rd::GameObject* display = Piece("Countdown");
  auto* text = display->AddComponent<rd::TextRenderer>();
  rd::GameObject* blast = Piece("Blast");
  blast->SetActive(false);
  auto* bomb = o->AddComponent<TimeBomb>();
  bomb->CountdownText.Reset(display);
  bomb->Explosion.Reset(blast);
  Steps(1);
  int fuse = bomb->timeToActivate;
  ASSERT_GE(fuse, 25);
  ASSERT_LE(fuse, 29);
  Steps(5);  // 0.12 s: the first tick has shown one second less
  EXPECT_EQ(text->text, std::to_string(fuse - 1));
  Steps(fuse * 50 - 2);  // 0.08 s past the fuse's whole seconds
  EXPECT_FALSE(blast->activeSelf()) << "not before " << fuse << ".1 s";
  EXPECT_EQ(text->text, "0");
  Steps(3);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_TRUE(bomb->exploded());
  EXPECT_EQ(text->text, "");
  blast->SetActive(false);
  Steps(200);  // the spent fuse does not tick again
  EXPECT_FALSE(blast->activeSelf());
}

TEST_F(HazardTest, TimeBombAfterTheRoundIsDecidedGoesQuietly) {
  Manager* manager = world_.CreateObject("Manager")->AddComponent<Manager>();
  rd::GameObject* o = Piece("Bomb");
  auto* picture = o->AddComponent<rd::SpriteRenderer>();
  rd::GameObject* blast = Piece("Blast");
  blast->SetActive(false);
  auto* bomb = o->AddComponent<TimeBomb>();
  bomb->Explosion.Reset(blast);
  Steps(1);
  manager->gameState = GameState::EndGame;
  Steps(bomb->timeToActivate * 50 + 10);
  EXPECT_TRUE(bomb->exploded());
  EXPECT_FALSE(blast->activeSelf());
  EXPECT_FALSE(picture->enabled());
}

// A scene cloud drifts along its transform; an interface cloud along its layout rectangle, which
// is what places it on the canvas.
TEST_F(HazardTest, CloudCrossesFirstInTimeFirstPlusTenThenRestartsAtTheRightEdge) {
  for (bool interface : {false, true}) {
    SCOPED_TRACE(interface ? "interface cloud" : "scene cloud");
    rd::GameObject* o = Piece("Cloud", {2, 8});
    rd::RectTransform* box = interface ? o->AddComponent<rd::RectTransform>() : nullptr;
    if (box) box->anchoredPosition = {300, -40};
    auto* cloud = o->AddComponent<CloudMove>();
    cloud->timeFirst = 3;
    cloud->isUI = interface;
    const float edge = interface ? 1000 : 7;
    auto x = [&] { return box ? box->anchoredPosition.x : o->transform.localPosition().x; };
    auto y = [&] { return box ? box->anchoredPosition.y : o->transform.localPosition().y; };
    Steps(13 * 50 - 2);
    EXPECT_NEAR(x(), -edge, edge * 0.002f);
    Steps(3);
    EXPECT_NEAR(x(), edge, edge * 0.01f);
    EXPECT_EQ(y(), interface ? -40 : 8);
    if (box) {
      EXPECT_EQ(o->transform.localPosition().x, 2);  // the layout alone places it
    }
    Steps(24 * 50);  // the next crossing takes at least 25 s
    EXPECT_GT(x(), -edge);
    world_.Destroy(o);
  }
}

// Scenery draws its chance from a stream of its own: a ripple draws every physics step, and the
// waits between rounds run a different number of steps when the sim skips them, which must not
// change the next round's fight.
TEST_F(HazardTest, DriftingSceneryLeavesTheFightsChanceAlone) {
  rd::World untouched;
  rd::GameObject* ripple = Piece("Ripple");
  ripple->transform.SetLocalScale({0.04f, 1});
  ripple->AddComponent<waveModulation>();
  Piece("Cloud")->AddComponent<CloudMove>();  // its first crossing ends at 10 s and draws the next
  Steps(600);
  const float width = ripple->transform.localScale().x;
  EXPECT_NE(width, 0.04f);
  EXPECT_GT(width, waveModulation::kNarrowest - 0.001f);
  EXPECT_LT(width, waveModulation::kWidest + 0.001f);
  EXPECT_EQ(rd::Services::Of(world_).random().Range(0, 1 << 30), rd::Services::Of(untouched).random().Range(0, 1 << 30));
}

// A jolt's height is the fight's chance while the round is fought; once it is decided, the jolts
// of the wait before the next round (which the sim may skip through) draw from a stream of their own.
TEST_F(HazardTest, JoltsDrawFromTheMatchOnlyWhileTheRoundIsFought) {
  for (GameState state : {GameState::Playing, GameState::EndGame}) {
    SCOPED_TRACE(state == GameState::Playing ? "round fought" : "round decided");
    rd::World world, untouched;
    world.CreateObject("Manager")->AddComponent<Manager>()->gameState = state;
    rd::GameObject* ground = world.CreateObject("Ground");
    auto* jolt = ground->AddComponent<JoltingGround>();
    for (int i = 0; i < 60; ++i) world.Frame(0.02f);  // the first jolt comes after 1 s
    EXPECT_GE(jolt->distance, 10);
    const bool drewFromMatch =
        rd::Services::Of(world).random().Range(0, 1 << 30) != rd::Services::Of(untouched).random().Range(0, 1 << 30);
    EXPECT_EQ(drewFromMatch, state == GameState::Playing);
  }
}

TEST_F(HazardTest, TimedPiecesKeepTheirSchedule) {
  // A shrinking block is hidden on the 351st step after the touch.
  rd::GameObject* shrink = Piece("Shrink");
  auto* block = shrink->AddComponent<CrumblingBlock>();
  Steps(1);
  block->OnCollisionEnter(Touch(8));
  Steps(350);
  EXPECT_TRUE(shrink->activeSelf());
  EXPECT_LT(shrink->transform.localScale().x, 0.02f);
  Steps(1);
  EXPECT_FALSE(shrink->activeSelf());

  // A shuttle first waits its pause, then moves.
  rd::GameObject* shuttle = Piece("Shuttle");
  auto* move = shuttle->AddComponent<MovingObject>();
  move->Move1 = {5, 0};
  move->timePauseMax = 20;
  Steps(20);
  EXPECT_EQ(shuttle->transform.position().x, 0);
  Steps(1);
  EXPECT_NEAR(shuttle->transform.position().x, 0.1f, 1e-4f);

  // A turning bar is still for 150 steps.
  rd::GameObject* bar = Piece("Bar");
  bar->AddComponent<roundGo>()->turnSpeed = 2;
  Steps(150);
  EXPECT_EQ(bar->transform.rotation(), 0);
  Steps(1);
  EXPECT_NEAR(std::abs(bar->transform.rotation()), 2, 1e-3f);
}

TEST_F(HazardTest, BoxOnASlidingKinematicPlatformIsCarried) {
  rd::GameObject* platform = Piece("Platform", {0, 0});
  platform->AddComponent<rd::RigidBody>()->SetBodyType(rd::BodyType::kKinematic);
  platform->AddComponent<rd::BoxCollider>()->SetSize({6, 0.5f});
  auto* slide = platform->AddComponent<BlockMove>();
  slide->type = BlockMove::TypeMove::LeftRight;
  slide->pos1 = 4;
  slide->firstTime = 2;
  slide->loopTime = 100;  // the way back is slow enough not to count here
  rd::GameObject* box = Piece("Box", {0, 0.76f});
  box->AddComponent<rd::RigidBody>();
  box->AddComponent<rd::BoxCollider>()->SetSize({1, 1});
  Steps(105);
  EXPECT_NEAR(platform->transform.position().x, 4, 0.1f);
  EXPECT_GT(box->transform.position().x, 2) << "the box should ride along, not stay behind";
  EXPECT_GT(box->transform.position().y, 0.5f);
}

TEST_F(HazardTest, HazardDamageHurtsTheTouchedSideOncePerLock) {
  std::vector<std::pair<int, float>> hurt;
  ArenaLinks::Of(world_).hurtFighter = [&](int layer, float amount) { hurt.push_back({layer, amount}); };
  auto* spikes = Piece("Spikes")->AddComponent<HazardDamage>();
  spikes->damage = 0.2f;
  spikes->lockSteps = 3;
  Steps(1);
  EXPECT_TRUE(spikes->Touch(8));
  EXPECT_FALSE(spikes->Touch(8));  // locked
  EXPECT_TRUE(spikes->Touch(11));  // the other side has its own lock
  EXPECT_FALSE(spikes->Touch(16)); // terrain is no fighter
  Steps(3);
  EXPECT_TRUE(spikes->Touch(8));
  EXPECT_EQ(hurt, (std::vector<std::pair<int, float>>{{8, 0.2f}, {11, 0.2f}, {8, 0.2f}}));
}

TEST_F(HazardTest, BallVanishesOnTheStepItsFirstHitSays) {
  struct Case { const char* tag; bool instant; int steps; };
  for (Case c : {Case{"membre", false, 4}, Case{"arme", false, 3}, Case{"arme", true, 1}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.instant ? " instant" : ""));
    rd::GameObject* o = Piece("Ball");
    auto* b = o->AddComponent<ball>();
    b->InstantDestroy = c.instant;
    Steps(1);
    b->OnCollisionEnter(Touch(8, c.tag));
    Steps(1);
    b->OnCollisionEnter(Touch(8, "sol"));  // a second hit keeps the first countdown
    Steps(c.steps - 2 > 0 ? c.steps - 2 : 0);
    if (c.steps > 1) {
      EXPECT_TRUE(o->activeSelf());
    }
    Steps(c.steps > 1 ? 1 : 0);
    EXPECT_FALSE(o->activeSelf());
    world_.Destroy(o);
  }
}

TEST_F(HazardTest, WaterOffsetWrapsBeforeAWholeWidthEitherWay) {
  for (bool left : {true, false}) {
    WaterMovement water;
    water.moveLeft = left;
    water.speed = 1;
    for (int i = 0; i < 500; ++i) {
      float offset = water.Flow(0.0137f);
      ASSERT_LT(std::abs(offset), 1.f);
    }
  }
}

class PortalTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    a_ = MakePortal("Portal A", {0, 0});
    b_ = MakePortal("Portal B", {10, 5});
    a_->OtherPortal.Reset(&b_->gameObject());
    b_->OtherPortal.Reset(&a_->gameObject());
    fighter_ = Piece("Perso");
    for (rd::Vec2 at : {rd::Vec2{0, 0}, rd::Vec2{0, 1}}) {
      rd::GameObject* part = Piece("Part", at);
      part->SetParent(fighter_);
      part->SetLayer(8);
      auto* body = part->AddComponent<rd::RigidBody>();
      body->SetGravityScale(0);
      body->SetConstraints(rd::kFreezePositionX);
      part->AddComponent<rd::CircleCollider>();
      parts_.push_back(part);
    }
    Steps(1);
  }
  Portal* MakePortal(const char* name, rd::Vec2 at) {
    rd::GameObject* o = Piece(name, at);
    return o->AddComponent<Portal>();
  }
  rd::Collision Entry() {
    rd::Collision c = Touch(8, "membre");
    c.other = parts_[0];
    return c;
  }
  Portal *a_ = nullptr, *b_ = nullptr;
  rd::GameObject* fighter_ = nullptr;
  std::vector<rd::GameObject*> parts_;
};

TEST_F(PortalTest, FighterIsMovedByOneOffsetAndRestoredWithItsOwnConstraints) {
  auto* spare = parts_[1]->AddComponent<rd::CircleCollider>();
  spare->SetEnabled(false);  // switched off by the fight before the teleport
  a_->OnTriggerEnter(Entry());
  EXPECT_NEAR(parts_[0]->transform.position().x, 10, 1e-3f);
  EXPECT_NEAR(parts_[1]->transform.position().y, 6, 1e-3f);  // keeps its pose: one above the other
  EXPECT_FALSE(parts_[0]->GetComponent<rd::CircleCollider>()->enabled());
  Steps(8);
  EXPECT_FALSE(parts_[0]->GetComponent<rd::CircleCollider>()->enabled()) << "back on the ninth step, not before";
  Steps(1);
  EXPECT_TRUE(parts_[0]->GetComponent<rd::CircleCollider>()->enabled());
  EXPECT_FALSE(spare->enabled());
  EXPECT_EQ(parts_[0]->GetComponent<rd::RigidBody>()->constraints(), rd::kFreezePositionX);
}

TEST_F(PortalTest, ReentryWindows) {
  struct Case { const char* what; int wait; bool fighterMoves; };
  for (Case c : {Case{"fighter right after a teleport", 20, false}, Case{"fighter after 50 steps", 50, true}}) {
    SCOPED_TRACE(c.what);
    for (rd::GameObject* p : parts_) p->transform.SetPosition(p->transform.position() * 0);
    a_->TimeRecovery = b_->TimeRecovery = 0;
    b_->OnTriggerEnter(Entry());  // from B to A: now at (-10, -5)
    Steps(c.wait);
    rd::Vec2 before = parts_[0]->transform.position();
    b_->OnTriggerEnter(Entry());
    EXPECT_EQ(parts_[0]->transform.position() != before, c.fighterMoves);
    Steps(12);
  }
}

TEST_F(PortalTest, PortalWhosePartnerIsHiddenIsInert) {
  b_->gameObject().SetActive(false);
  a_->OnTriggerEnter(Entry());
  EXPECT_EQ(parts_[0]->transform.position(), (rd::Vec2{0, 0}));
}

TEST_F(PortalTest, FighterIsRestoredWhenItsPortalIsHiddenMidRestore) {
  a_->OnTriggerEnter(Entry());
  Steps(3);
  a_->gameObject().SetActive(false);
  EXPECT_TRUE(parts_[0]->GetComponent<rd::CircleCollider>()->enabled());
  EXPECT_EQ(parts_[1]->GetComponent<rd::RigidBody>()->constraints(), rd::kFreezePositionX);
}

}  // namespace
}  // namespace game
