// The bomb: a throw takes the next bomb of the side's own pool, a bounce off anything but the
// ground shortens the fuse threefold, and each blast starts over from its own size, hurting every
// time it is reused.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/duel/shield_lifetime.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/guns_beams/bomb.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

// Throws bombs with the stick in the first test, and works on a pool's bomb directly in the other
// two. The throw test arms each side in turn and reads the outcome from which pool children are
// active. The fuse and blast tests arm nothing: they switch the first child on themselves, then
// reach its timer and its blast through the components it carries.
class BombFight : public testing::GunsBeamsFight {
 protected:
  rd::GameObject* Pool(bool blue) { return SidePool("bomb", blue); }
  static rd::GameObject* Shot(rd::GameObject& pool, int i) { return pool.children()[i]; }
};

TEST_F(BombFight, EachThrowTakesTheNextBombOfTheSidesOwnPool) {
  // Both pools exist before either side is armed, so a throw that took from the wrong one would
  // show up in the checks below.
  rd::GameObject* pools[2] = {Pool(true), Pool(false)};
  for (bool blue : {true, false}) {
    SCOPED_TRACE(blue ? "blue" : "red");
    Bomb* bomb = Arm<Bomb>(Bomb::kWeaponNumber, blue);
    ASSERT_TRUE(bomb);
    rd::GameObject& own = *pools[blue ? 0 : 1];
    rd::GameObject& other = *pools[blue ? 1 : 0];
    struct Row {
      int throwNumber;
      int shotsOut;
    };
    // The cool-down is cleared by hand before each throw, but no bomb is put away in between. The
    // fourth throw therefore finds all three still out: the count stays at 3, yet the cool-down is
    // charged again.
    for (Row row : {Row{1, 1}, Row{2, 2}, Row{3, 3}, Row{4, 3}}) {
      bomb->Cooldown = 0;
      PushAndRelease({blue ? 1.f : -1.f, 0.5f}, blue);
      EXPECT_EQ(bomb->Cooldown, Bomb::kCooldown) << "throw " << row.throwNumber << " costs the cool-down, even empty";
      int out = 0;
      for (rd::GameObject* s : own.children()) out += s->activeSelf();
      EXPECT_EQ(out, row.shotsOut) << "throw " << row.throwNumber;
      for (rd::GameObject* s : other.children()) EXPECT_FALSE(s->activeSelf()) << "the other side's pool is left alone";
    }
    rd::GameObject* first = Shot(own, 0);
    EXPECT_LT((first->transform.position() - bomb->transform().position()).Length(), 4) << "thrown from the hand";
    EXPECT_EQ(first->layer(), LayerNumber(blue ? Layer::BlueWeapon : Layer::RedWeapon));
    // The sign lets one check serve both sides: a red bomb flying at x = -5 gives -5 * -1 = 5,
    // above zero.
    EXPECT_GT(first->GetComponent<rd::RigidBody>()->velocity().x * (blue ? 1 : -1), 0) << "thrown toward the other side";
    // Blue's bombs have to be put away here, because red's pass expects every shot in blue's pool
    // to be inactive.
    for (rd::GameObject* s : own.children()) s->SetActive(false);
    Hold({}, blue);
  }
}

TEST_F(BombFight, TouchingAnythingButTheGroundTriplesTheBurntFuse) {
  rd::GameObject* pool = Pool(true);
  struct Row {
    const char* what;
    const char* tag;
    Layer layer;
    int timeAfter;
  };
  for (Row row : {Row{"ground", "sol", Layer::Ground, 10}, Row{"wall", "mur", Layer::Terrain, 30},
                  Row{"fighter", "membre", Layer::RedFighter, 30}}) {
    rd::GameObject* shot = Shot(*pool, 0);
    shot->SetActive(true);
    auto* fuse = shot->GetComponent<DestroyInTime>();
    // Set after the activation, with no step run before the check, so only the contact can change
    // it: 10 * 3 = 30 for the wall and the fighter, still 10 for the ground.
    fuse->time = 10;
    rd::Collision touch;
    // The same object touches in every row; only the tag and the layer differ.
    touch.other = fighters[1];
    touch.otherTag = row.tag;
    touch.otherLayer = LayerNumber(row.layer);
    shot->GetComponent<BombFuse>()->OnCollisionEnter(touch);
    EXPECT_EQ(fuse->time, row.timeAfter) << row.what;
    shot->SetActive(false);
  }
}

TEST_F(BombFight, AReusedBlastStartsOverAndHurtsEveryTime) {
  rd::GameObject* pool = Pool(true);
  rd::GameObject* shot = Shot(*pool, 0);
  rd::GameObject* blast = shot->GetComponent<BombFuse>()->Explosion.get();
  ASSERT_TRUE(blast);
  // Read before the first blast, so all three uses are held to the untouched size.
  const rd::Vec2 size = blast->transform.localScale();
  FighterParts red = FighterParts::Of(world, false);
  for (int use = 1; use <= 3; ++use) {
    SCOPED_TRACE(use);
    const float before = redBar->Hp;
    shot->SetActive(true);
    shot->transform.SetPosition(red.torso->transform.position());
    Steps(1);
    shot->SetActive(false);  // the fuse ran out
    EXPECT_TRUE(blast->activeInHierarchy());
    EXPECT_NE(blast->parent(), shot) << "the blast outlives the hidden bomb";
    EXPECT_EQ(blast->transform.localScale(), size) << "each blast starts from its own size";
    for (rd::Collider* c : blast->GetComponents<rd::Collider>()) EXPECT_TRUE(c->enabled());
    Steps(40);
    EXPECT_FALSE(blast->activeInHierarchy()) << "the blast is over";
    EXPECT_LE(blast->transform.localScale().x, size.x * 1.001f) << "and does not keep its grown size";
    EXPECT_LT(redBar->Hp, before) << "every blast hurts";
    // Put back to 1 so that damage does not pile up over the three uses; each compares against the
    // health read at its own start.
    redBar->Hp = 1;
  }
}

}  // namespace
}  // namespace game
