// A blast's flash pops from small to full size, fades out, and starts over each time it is shown.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/leap_lunge_rocket/blast_bloom.h"
#include "tests/support/fight_world.h"

namespace game {
namespace {

// Runs one flash through two showings and compares its size and alpha at chosen steps. Switching
// the object off and on is what restarts it, so the second showing begins from the faded,
// full-size state the first one left.
TEST(BlastBloom, PopsFadesAndStartsOverWhenShownAgain) {
  rd::World world;
  testing::InstallFightWorld(world);
  rd::GameObject* flash = world.CreateObject("Flash");
  auto* art = flash->AddComponent<rd::SpriteRenderer>();
  auto* bloom = flash->AddComponent<BlastBloom>();
  bloom->startSize = 0.4f;
  bloom->growSteps = 4;
  bloom->fadeSteps = 8;
  world.Frame(0);
  for (int showing : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "shown " << showing);
    flash->SetActive(false);
    flash->SetActive(true);
    EXPECT_FLOAT_EQ(flash->transform.localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(art->color.a, 1);
    struct Key {
      int step;
      float size, alpha;
    };
    int done = 0;
    // Growth comes first, then the fade: step 2 gives 0.4 + 0.6 * 2 / 4 = 0.7, and step 8 gives 1
    // - (8 - 4) / 8 = 0.5. Step 20 checks that the end state holds.
    for (Key key : {Key{2, 0.7f, 1}, Key{4, 1, 1}, Key{8, 1, 0.5f}, Key{12, 1, 0}, Key{20, 1, 0}}) {
      for (; done < key.step; ++done) world.FixedStep();
      SCOPED_TRACE(::testing::Message() << "step " << key.step);
      EXPECT_NEAR(flash->transform.localScale().x, key.size, 1e-5);
      EXPECT_NEAR(art->color.a, key.alpha, 1e-5);
    }
  }
}

}  // namespace
}  // namespace game
