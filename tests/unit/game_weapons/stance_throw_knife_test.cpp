// The knife in a fighter's hand: three slashes 20 steps apart then a rest of 250, a slash not
// thrown again while the last is still out (the use still counts), and the teleport slash that
// carries the thrower past it and always gives back exactly the colliders it switched off, even
// when the slash is hidden at any step of the way.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/stance_throw/knife.h"
#include "game/weapons/stance_throw/teleport_knife.h"
#include "game/weapons/weapon_shape.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

constexpr int kKnife = 12;

class KnifeSlash : public testing::TwoFighters {
 protected:
  KnifeSlash() {
    Ground();
    fighter = Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {6, 0});
    rd::GameObject* blade = AttachWeapon(world, fighter, kKnife);
    EXPECT_NE(blade, nullptr);
    knife = blade ? blade->GetComponent<Knife>() : nullptr;
    EXPECT_NE(knife, nullptr);
    world.Frame(0.f);
    slash = knife->SliceKnife.get();
    EXPECT_NE(slash, nullptr);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  int CollidersOn() const {
    int on = 0;
    for (rd::Collider* c : fighter->GetComponentsInChildren<rd::Collider>(true)) on += c->enabled();
    return on;
  }
  rd::GameObject* fighter = nullptr;
  rd::GameObject* slash = nullptr;
  Knife* knife = nullptr;
};

TEST_F(KnifeSlash, ThreeSlashesTwentyStepsApartThenARest) {
  struct Use {
    int slashesAfter, cooldownAfter;
    bool white;
  };
  Steps(1);
  for (Use use : {Use{1, Knife::kSlashCooldown, false}, Use{2, Knife::kSlashCooldown, false},
                  Use{0, Knife::kRestCooldown, true}}) {
    knife->DoAttack();
    EXPECT_EQ(knife->numberOfUlt, use.slashesAfter);
    EXPECT_EQ(knife->Cooldown, use.cooldownAfter);
    EXPECT_EQ(knife->knifeSprite->color == kUsedWhite, use.white) << use.slashesAfter;
    Steps(use.cooldownAfter);
    EXPECT_EQ(knife->knifeSprite->color, kReadyBlue) << "coloured by side once ready";
  }
}

TEST_F(KnifeSlash, AUseWhileTheSlashIsOutThrowsNothingButCounts) {
  knife->DoAttack();
  ASSERT_TRUE(slash->activeSelf());
  Steps(3);
  knife->DoAttack();
  EXPECT_EQ(knife->numberOfUlt, 2);
  EXPECT_GT((slash->transform.position() - knife->gameObject().transform.position()).Length(), 0.1f)
      << "not thrown again from the knife";
}

TEST_F(KnifeSlash, TheSlashCarriesItsThrowerPastItAndGivesBackItsColliders) {
  auto* torso = fighter->FindDeep("Corps")->GetComponent<rd::RigidBody>();
  const float startX = torso->position().x;
  const int on = CollidersOn();
  knife->Power = {1, 0};
  knife->DoAttack();
  Steps(1);
  EXPECT_EQ(CollidersOn(), 0) << "untouchable from the first step";
  Steps(TeleportKnife::kTeleportStep - 1);
  EXPECT_GT(torso->position().x, startX + 1) << "carried along the slash";
  Steps(TeleportKnife::kRestoreStep - TeleportKnife::kTeleportStep);
  EXPECT_EQ(CollidersOn(), on);
  EXPECT_FALSE(slash->activeSelf());
}

TEST_F(KnifeSlash, ASlashHiddenAtAnyStepGivesBackOnlyTheCollidersItSwitchedOff) {
  // A collider off for its own reasons before the slash stays off.
  rd::Collider* ownOff = fighter->FindDeep("Tete")->GetComponent<rd::Collider>();
  ownOff->SetEnabled(false);
  const int on = CollidersOn();
  for (int hideAt = 1; hideAt < TeleportKnife::kRestoreStep; ++hideAt) {
    knife->Cooldown = 0;
    knife->DoAttack();
    Steps(hideAt);
    slash->SetActive(false);
    EXPECT_EQ(CollidersOn(), on) << "hidden at step " << hideAt;
    EXPECT_FALSE(ownOff->enabled()) << "hidden at step " << hideAt;
  }
}

}  // namespace
}  // namespace game
