// The simple survival enemy: knocked out once, scoring once, vanishing four countdown calls later,
// hurting player 1 on contact, and getting faster each time a pool enables it again.
#include <gtest/gtest.h>

#include "engine/core/contact.h"
#include "engine/core/world.h"
#include "game/core/layer.h"
#include "game/duel/ai_hp.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/opponent_brain.h"
#include "game/duel/player_direction.h"

namespace game {
namespace {

// Each test starts with a live enemy already wired to its mover, its two pairs of eyes and the
// player's health bar. Contacts are delivered by calling OnCollisionEnter directly, and the
// countdown moves only when a test calls FixedUpdate and faceMovement itself.
class AiHpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    enemy = world.CreateObject("Enemy");
    mover = enemy->AddComponent<PlayerDirection>();
    mover->speed = 6;
    normalEyes = world.CreateObject("yeux");
    deadEyes = world.CreateObject("yeux mort");
    player = world.CreateObject("Barre")->AddComponent<FighterHealthBar>();
    hp = enemy->AddComponent<Ai_HP>();
    hp->MovementAi.Reset(mover);
    hp->eyesNormal.Reset(normalEyes);
    hp->eyesDead.Reset(deadEyes);
    hp->PlayerHealth.Reset(player);
    weapon = world.CreateObject("arme");
    weapon->tag = "arme";
  }
  // The tag is copied from the object when the contact is built, so it has to be set beforehand.
  // The layer comes from the argument, not from the object.
  rd::Collision From(rd::GameObject* other, int layer = 0) {
    rd::Collision c;
    c.other = other;
    c.otherTag = other->tag;
    c.otherLayer = layer;
    return c;
  }

  rd::World world;
  rd::GameObject *enemy = nullptr, *normalEyes = nullptr, *deadEyes = nullptr, *weapon = nullptr;
  PlayerDirection* mover = nullptr;
  FighterHealthBar* player = nullptr;
  Ai_HP* hp = nullptr;
};

// The second hit must not score again. Four rounds of FixedUpdate then faceMovement leave the
// enemy active, and the fifth FixedUpdate hides it.
TEST_F(AiHpTest, AWeaponScoresOnceAndTheEnemyVanishesAfterFourCountdownCalls) {
  hp->OnCollisionEnter(From(weapon));
  hp->OnCollisionEnter(From(weapon));
  EXPECT_FLOAT_EQ(player->TimeRecord, 1);
  EXPECT_FALSE(mover->enabled());
  EXPECT_TRUE(deadEyes->activeSelf());
  EXPECT_FALSE(normalEyes->activeSelf());
  for (int call = 1; call <= 4; ++call) {
    hp->FixedUpdate();
    ASSERT_TRUE(enemy->activeSelf()) << "hidden before call " << call;
    hp->faceMovement();
  }
  hp->FixedUpdate();
  EXPECT_FALSE(enemy->activeSelf());
}

TEST_F(AiHpTest, ADeadPlayerEarnsNoScore) {
  player->Hp = 0;
  hp->OnCollisionEnter(From(weapon));
  EXPECT_TRUE(hp->HasTouch);
  EXPECT_FLOAT_EQ(player->TimeRecord, 0);
}

// Health is read only after both contacts, so 0.85 is what remains after the pair.
TEST_F(AiHpTest, RunningIntoPlayerOneCostsHealthAndKnocksOutWithoutScore) {
  rd::GameObject* torso = world.CreateObject("Corps");
  hp->OnCollisionEnter(From(torso, LayerNumber(Layer::BlueFighter)));
  hp->OnCollisionEnter(From(torso, LayerNumber(Layer::BlueFighter)));
  EXPECT_NEAR(player->Hp, 0.85f, 1e-5f);
  EXPECT_FLOAT_EQ(player->TimeRecord, 0);
  EXPECT_TRUE(hp->HasTouch);
}

TEST_F(AiHpTest, OtherContactsLeaveItStanding) {
  hp->OnCollisionEnter(From(world.CreateObject("sol"), 0));
  EXPECT_FALSE(hp->HasTouch);
  EXPECT_TRUE(mover->enabled());
}

TEST_F(AiHpTest, EachReuseComesBackAliveAndFasterUpToTheTopSpeed) {
  hp->OnCollisionEnter(From(weapon));
  mover->speed = 6.5f;
  // Starting from 6.5, each reuse adds 0.5: 7.0, then 7.5, where the third reuse stays because
  // that is the top speed.
  float speeds[] = {7.0f, 7.5f, 7.5f};
  for (float expected : speeds) {
    enemy->SetActive(false);
    // The countdown must already be full while the enemy is inactive, before it is enabled again.
    EXPECT_EQ(hp->time, Ai_HP::kVanishCount);
    enemy->SetActive(true);
    EXPECT_FLOAT_EQ(mover->speed, expected);
    EXPECT_FALSE(hp->HasTouch);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(normalEyes->activeSelf());
    EXPECT_FALSE(deadEyes->activeSelf());
  }
}

// The fixture adds no brain of its own, so the one found here must have come along with the
// components it does add.
TEST_F(AiHpTest, ItsControllerGetsTheDecisionRoutine) {
  EXPECT_NE(enemy->GetComponent<IOpponentBrain>(), nullptr);
}

// The rotation is the direction's angle less angleRot: up is 90 - 90 = 0, left is 180 - 90 = 90.
TEST_F(AiHpTest, UntouchedItFacesItsSteeringDirection) {
  hp->angleRot = 90;
  mover->direction = {0, 1};
  hp->faceMovement();
  EXPECT_NEAR(enemy->transform.rotation(), 0, 1e-3f);
  mover->direction = {-1, 0};
  hp->faceMovement();
  EXPECT_NEAR(enemy->transform.rotation(), 90, 1e-3f);
}

}  // namespace
}  // namespace game
