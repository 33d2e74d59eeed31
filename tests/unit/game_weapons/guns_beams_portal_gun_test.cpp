// The portal gun fires its side's two portals in turn, the second first, each linked to the other.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/arenas/hazards/portal.h"
#include "game/core/layer.h"
#include "game/weapons/guns_beams/portal_gun.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

// Fires the portal gun three times for each side and follows which of the pool's two portals goes
// out. The pool is spawned before the gun is armed, and the gun is then expected to hold that
// pool's children as its two bullets. TimePortal tells which portal is next: true for the first,
// false for the second.
class PortalGunFight : public testing::GunsBeamsFight {
 protected:
  rd::GameObject* Pool(bool blue) { return SidePool("portal", blue); }
};

TEST_F(PortalGunFight, ThePortalsAlternateStartingWithTheSecond) {
  for (bool blue : {true, false}) {
    SCOPED_TRACE(blue ? "blue" : "red");
    rd::GameObject* pool = Pool(blue);
    PortalGun* gun = Arm<PortalGun>(PortalGun::kWeaponNumber, blue);
    ASSERT_TRUE(gun);
    rd::GameObject* first = pool->children()[0];
    rd::GameObject* second = pool->children()[1];
    ASSERT_EQ(gun->SuperBullet1.get(), first);
    ASSERT_EQ(gun->SuperBullet2.get(), second);
    EXPECT_EQ(first->GetComponent<Portal>()->OtherPortal.get(), second) << "a linked pair";
    EXPECT_EQ(second->GetComponent<Portal>()->OtherPortal.get(), first);
    struct Row {
      rd::GameObject* fired;
      bool nextIsFirst;
    };
    // The third shot reuses the second portal, which nothing has put away since the first shot, so
    // its place near the gun, not its being active, shows that it was fired again.
    for (Row row : {Row{second, true}, Row{first, false}, Row{second, true}}) {
      gun->Cooldown = 0;
      rd::Vec2 from = gun->transform().position();
      PushAndRelease({0, 1}, blue);
      EXPECT_EQ(gun->Cooldown, PortalGun::kCooldown);
      EXPECT_TRUE(row.fired->activeInHierarchy());
      EXPECT_LT((row.fired->transform.position() - from).Length(), 2) << "fired from the gun";
      EXPECT_GT(row.fired->GetComponent<rd::RigidBody>()->velocity().Length(), 1) << "and on its way";
      EXPECT_EQ(gun->TimePortal, row.nextIsFirst);
    }
    Hold({}, blue);
    world.Destroy(&gun->gameObject());
    // Gun and pool both go before the other side's pass, which spawns its own.
    world.Destroy(pool);
    Steps(1);
  }
}

}  // namespace
}  // namespace game
