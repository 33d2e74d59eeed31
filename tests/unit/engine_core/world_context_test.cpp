/*
 * Checks that the world hands out an object by its interface for as long as the binding's owner
 * lives. Screens are components that also implement the interface, so each test passes the same
 * screen for both arguments of a binding. No frame is run, so every bind, unbind and destroy
 * request must show in the next lookup.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace rd {
namespace {

struct Greeter {
  virtual ~Greeter() = default;
  virtual int Greet() const = 0;
};

// The id is what Greet returns, so a test can tell which screen answered a lookup.
struct Screen final : Behaviour, Greeter {
  int id = 0;
  int Greet() const override { return id; }
};

class WorldContextTest : public ::testing::Test {
 protected:
  World world;
  Screen* MakeScreen(int id) {
    auto* s = world.CreateObject("Screen" + std::to_string(id))->AddComponent<Screen>();
    s->id = id;
    return s;
  }
};

TEST_F(WorldContextTest, GivesWhatIsBoundWhileItsOwnerLives) {
  EXPECT_EQ(world.context().Get<Greeter>(), nullptr);
  Screen* first = MakeScreen(1);
  world.context().Bind<Greeter>(*first, *first);
  ASSERT_NE(world.context().Get<Greeter>(), nullptr);
  EXPECT_EQ(world.context().Get<Greeter>()->Greet(), 1);
  world.Destroy(&first->gameObject());
  EXPECT_EQ(world.context().Get<Greeter>(), nullptr) << "gone as soon as its destruction is asked for";
}

TEST_F(WorldContextTest, ALaterBindingWinsAndOnlyItsOwnUnbindEndsIt) {
  Screen* old = MakeScreen(1);
  Screen* fresh = MakeScreen(2);
  world.context().Bind<Greeter>(*old, *old);
  world.context().Bind<Greeter>(*fresh, *fresh);
  // An unbind from an owner that has been replaced must leave the newer binding alone.
  world.context().Unbind<Greeter>(*old);  // the old scene's screen leaving late
  ASSERT_NE(world.context().Get<Greeter>(), nullptr);
  EXPECT_EQ(world.context().Get<Greeter>()->Greet(), 2);
  world.context().Unbind<Greeter>(*fresh);
  EXPECT_EQ(world.context().Get<Greeter>(), nullptr);
}

}  // namespace
}  // namespace rd
