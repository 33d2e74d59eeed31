// The guitar's three powers: what each shows, the symbol's colours, and the updraft that lifts
// only the other fighter.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/area_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/weapons/random_power/guitar.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

using GuitarFight = testing::GunsBeamsFight;

TEST_F(GuitarFight, EachPowerShowsItsOwnEffectAtTheGuitar) {
  Guitar* guitar = Arm<Guitar>(13);
  ASSERT_TRUE(guitar);
  struct Row {
    int power;
    rd::GameObject* shown;
    bool frozen;
  };
  // The last column says whether the power holds the guitar's rotation; only the laser does.
  for (Row row : {Row{Guitar::kLaser, guitar->Laser.get(), true}, Row{Guitar::kUpdraft, guitar->UpSouffle.get(), false},
                  Row{Guitar::kNotes, guitar->RandomAttackNote.get(), false}}) {
    SCOPED_TRACE(row.power);
    ASSERT_TRUE(row.shown);
    // Clearing the cool-down and setting the power by hand makes each row test a known power. The
    // step that follows lets the symbol take that power's colour before it is read.
    guitar->Cooldown = 0;
    guitar->StatePower = row.power;
    Steps(1);
    EXPECT_EQ(guitar->symboleUlt->color, Guitar::PowerColour(row.power));
    PushAndRelease({0, 1});
    // The full value shows that the gesture fired and that no step has counted the cool-down
    // since.
    EXPECT_EQ(guitar->Cooldown, Guitar::kCooldown);
    EXPECT_EQ(guitar->symboleUlt->color, kUsedWhite);
    EXPECT_TRUE(row.shown->activeInHierarchy());
    EXPECT_LT((row.shown->transform.position() - guitar->transform().position()).Length(), 0.6f);
    EXPECT_EQ(guitar->rb->freezeRotation(), row.frozen);
    // Nothing here hides the earlier row's effect by hand, so this also fails if one outlives its
    // cool-down.
    for (rd::GameObject* o : {guitar->Laser.get(), guitar->UpSouffle.get(), guitar->RandomAttackNote.get()})
      if (o != row.shown) {
        EXPECT_FALSE(o->activeInHierarchy());
      }
    // Running the whole cool-down makes the effect and the rotation hold end by themselves, which
    // leaves the guitar ready for the next row.
    Steps(Guitar::kCooldown);
    EXPECT_FALSE(row.shown->activeInHierarchy()) << "gone by the end of the cool-down";
    EXPECT_FALSE(guitar->rb->freezeRotation());
  }
  // The mask must equal the red layer exactly, so a force that also reached the blue layer would
  // fail.
  for (rd::AreaForce* lift : guitar->UpSouffle->GetComponents<rd::AreaForce>())
    EXPECT_EQ(lift->layerMask(), LayerMask(Layer::RedFighter)) << "the updraft lifts the other fighter only";
}

}  // namespace
}  // namespace game
