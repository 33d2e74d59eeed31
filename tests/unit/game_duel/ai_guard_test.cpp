// The computer fighter's guards, first as pure steering rules, then on the real red fighter in a
// small headless arena: it turns back at a ledge over a pit, leaps a gap to an opponent on the far
// side, holds back a special move that would carry it over the edge, and does not walk its body
// into a still blade between it and its target.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/layer_matrix.h"
#include "game/duel/ai_brain.h"
#include "game/core/layer.h"
#include "game/duel/ai_steering.h"
#include "tests/support/fighter_arena.h"

namespace game {
namespace {

// One steering rule's cases: what the fighter chased, what it saw, where it steers.
template <class View>
struct SteerCase {
  const char* name;
  rd::Vec2 chase;
  View view;
  rd::Vec2 steered;
};

template <class View>
void ExpectSteering(rd::Vec2 (*rule)(rd::Vec2, const View&), std::initializer_list<SteerCase<View>> cases) {
  for (const SteerCase<View>& c : cases) {
    SCOPED_TRACE(c.name);
    rd::Vec2 got = rule(c.chase, c.view);
    EXPECT_NEAR(got.x, c.steered.x, 1e-5f);
    EXPECT_NEAR(got.y, c.steered.y, 1e-5f);
  }
}

TEST(AiLedge, OverADropTheChaseTurnsBackOrLeapsAGapItCanClear) {
  const float diagonal = 0.70710677f;
  ExpectSteering<LedgeView>(HoldAtLedge, {
      {"ground ahead: as chased", {0.8f, -0.6f}, {true, false, true}, {0.8f, -0.6f}},
      {"a pit to the right: back off, no dive", {0.8f, -0.6f}, {false, false, true}, {-0.5f, 0}},
      {"a pit to the left, opponent above: back off, climb", {-0.6f, 0.8f}, {false, false, true}, {0.5f, 0.8f}},
      {"a gap with a landing: leap up and across", {0.8f, -0.6f}, {false, true, true}, {diagonal, diagonal}},
      {"a gap to the left, opponent high: the leap keeps the climb", {-0.6f, 0.8f}, {false, true, true},
       rd::Vec2{-1, 1}.Normalized()},
      {"a gap but long off the ground: no leap, back off", {0.8f, -0.6f}, {false, true, false}, {-0.5f, 0}},
      {"straight down moves nowhere sideways", {0, -1}, {false, false, true}, {0, -1}},
  });
}

TEST(AiBlade, ABladeInTheWayIsBackedOffUnlessTheFightersOwnWeaponIsThere) {
  ExpectSteering<BladeView>(KeepOffBlade, {
      {"no blade: as chased", {1, 0}, {false, false}, {1, 0}},
      {"a blade ahead, own weapon short: step back", {1, 0}, {true, false}, {-0.5f, 0}},
      {"the same to the left, climbing kept", {-0.6f, 0.8f}, {true, false}, {0.5f, 0.8f}},
      {"a blade ahead, own weapon at the body: press on", {0.6f, -0.8f}, {true, true}, {0.6f, -0.8f}},
  });
}

// The red fighter at level 9 (it chases most of the time), run at a marker as its target.
class AiGuardArena : public ::testing::Test {
 protected:
  AiGuardArena() : arena("fighter_red.json") {
    arena.world.Find("Sol")->SetActive(false);  // each test lays its own ground
    controller().AiMaster = true;
    controller().gameObject().AddComponent<AiBrain>()->level = 9;
    goal = arena.world.CreateObject("Goal");
    controller().target.Reset(goal);
  }
  PlayerDirection& controller() { return *arena.controller; }
  rd::Vec2 Torso() const { return arena.torso->position(); }
  // Ground from x0 to x1 with its top at height 0.
  void Ground(float x0, float x1) { arena.Block("Ground", {(x0 + x1) / 2, -0.5f}, {x1 - x0, 1}); }
  void Run(float seconds, const std::function<void()>& eachStep = {}) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
      arena.world.Frame(0.02f);
      lowestTorso = std::min(lowestTorso, Torso().y);
      furthestTorso = std::max(furthestTorso, Torso().x);
      if (eachStep) eachStep();
    }
  }

  testing::FighterArena arena;
  rd::GameObject* goal = nullptr;
  float lowestTorso = 1e9f, furthestTorso = -1e9f;
};

TEST_F(AiGuardArena, ItWalksUpToALedgeOverAPitAndNotOverIt) {
  Ground(-10, 3);
  goal->transform.SetPosition({14, 1.3f});  // out over the pit: nothing to land on
  Run(15);
  EXPECT_GT(furthestTorso, 0.f) << "it never went toward its target";
  EXPECT_GT(lowestTorso, -0.5f) << "it went over the edge";
  EXPECT_LT(Torso().x, 3.5f);
}

TEST_F(AiGuardArena, ItLeapsAGapToReachAnOpponentOnTheFarSide) {
  Ground(-10, 2);
  Ground(6, 24);
  goal->transform.SetPosition({14, 1.3f});
  Run(15);
  EXPECT_GT(Torso().x, 6.f) << "it stayed on the near side";
  EXPECT_GT(lowestTorso, -1.f) << "it fell into the gap";
}

// The special move goes off when a decision zeroes the next step. Standing on ground from x = -10
// to 3, the fighter decides many times with its last step aimed each way: toward the pit past the
// edge, and straight down, it never lets the move go; toward the ground it does, now and then.
TEST_F(AiGuardArena, ItHoldsBackASpecialMoveAimedOverADropOrIntoTheFloor) {
  struct AimCase {
    const char* name;
    rd::Vec2 aim;
    bool releases;
  };
  const AimCase cases[] = {
      {"toward the ground behind it", {-1, 0}, true},
      {"toward the pit", {1, 0}, false},
      {"toward the pit and up", {0.6f, 0.8f}, false},
      {"down into the floor", {-0.3f, -0.95f}, false},
  };
  Ground(-10, 3);
  Run(0.1f);
  AiBrain& brain = *controller().gameObject().GetComponent<AiBrain>();
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    int released = 0;
    for (int i = 0; i < 100; ++i) {
      controller().direction = c.aim;
      brain.Decide(controller());
      if (controller().ability == 0) ++released;
    }
    EXPECT_EQ(released > 0, c.releases) << released << " of 100 decisions released";
  }
}

// The same upright bar between the fighter and its target, once as a post of terrain (nothing to
// fear: it walks into it, and over it) and once as an opponent's blade held still.
class AiBladeArena : public AiGuardArena {
 protected:
  int StepsTouching(int layer) {
    Ground(-20, 20);
    rd::GameObject* bar = arena.world.CreateObject("Bar");
    bar->SetLayer(layer);
    bar->transform.SetPosition({3, 0.9f});
    bar->AddComponent<rd::BoxCollider>()->SetSize({0.12f, 1.6f});
    goal->transform.SetPosition({6, 1.3f});
    std::vector<rd::Collider*> body = arena.fighter->GetComponentsInChildren<rd::Collider>();
    int touching = 0;
    Run(15, [&] {
      for (rd::Collider* c : body)
        if (c->IsTouchingLayers(rd::LayerBit(layer))) {
          ++touching;
          break;
        }
    });
    EXPECT_GT(furthestTorso, 1.f) << "it never went toward its target";
    return touching;
  }
};

TEST_F(AiBladeArena, AgainstAPostItsBodyPressesOnTheBar) { EXPECT_GT(StepsTouching(LayerNumber(Layer::Terrain)), 150); }

// Its own hops over the bar may still graze it; walking into it is what the guard stops.
TEST_F(AiBladeArena, AgainstAStillBladeItsBodyStaysOffTheBarMostOfTheTime) {
  EXPECT_LT(StepsTouching(LayerNumber(Layer::BlueWeapon)), 100);
}

}  // namespace
}  // namespace game
