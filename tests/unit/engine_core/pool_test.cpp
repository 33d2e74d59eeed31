/*
 * Exercises a Pool that hands out copies of one prefab and takes them back for reuse. Get() wakes
 * a waiting copy or makes a new one, and Return() puts it to sleep again. The Fighter counters
 * from the fixture show how often a copy was woken, enabled and disabled, while size() and
 * available() show what the pool still tracks.
 */
#include <gtest/gtest.h>

#include "engine/core/pool.h"
#include "prefab_fixture.h"

namespace rd::testing {
namespace {

class PoolTest : public PrefabTest {
 protected:
  // The PrefabTest base is built first, so the scratch folder, registered types and library are
  // ready when the file is written and loaded.
  PoolTest() {
    Write("spark.json", R"({"position": [0, 3], "components": [{"type": "Fighter", "speed": 2}]})");
    spark = Load("spark.json");
  }
  std::shared_ptr<const Prefab> spark;
};

TEST_F(PoolTest, PrewarmedCopiesWaitAsleepAndWakeOnceWhenFirstHandedOut) {
  Pool pool(world, spark, 2);
  EXPECT_EQ(pool.available(), 2u);
  EXPECT_EQ(world.FindObjectsOfType<Fighter>(false).size(), 0u) << "waiting copies are hidden";
  GameObject* a = pool.Get();
  auto* f = a->GetComponent<Fighter>();
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(f->awakes, 1);
  // The value 2 comes from the file, not from Fighter's default of 1, so the fields were filled
  // before Awake.
  EXPECT_FLOAT_EQ(f->speedAtAwake, 2);
  ASSERT_TRUE(pool.Return(a));
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(f->disables, 1);
  EXPECT_EQ(pool.Get(), a) << "a returned copy is reused";
  EXPECT_EQ(f->awakes, 1);
  // Reuse enables again without a second Awake: one awake, one disable and two enables over two
  // Get() calls.
  EXPECT_EQ(f->enables, 2);
}

TEST_F(PoolTest, GrowsWhenEmpty) {
  Pool pool(world, spark);
  GameObject* a = pool.Get();
  GameObject* b = pool.Get();
  EXPECT_NE(a, b);
  // size() counts copies that are handed out too, which is why it is 2 while available() is 0.
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool.available(), 0u);
}

TEST_F(PoolTest, ReusedCopyStartsAtThePrefabPoseOrTheOneAskedFor) {
  Pool pool(world, spark);
  GameObject* parent = world.CreateObject("parent");
  parent->transform.SetPosition({10, 0});
  GameObject* a = pool.Get(parent);
  EXPECT_EQ(a->parent(), parent);
  // The prefab position is local to the parent: (10, 0) plus (0, 3) gives (10, 3).
  EXPECT_EQ(a->transform.position(), Vec2(10, 3));
  a->transform.SetPosition({-5, -5});
  a->transform.SetLocalScale({3, 3});
  pool.Return(a);
  // Position and rotation come from the arguments; scale falls back to the prefab's 1 rather than
  // the 3 left by the previous user.
  GameObject* again = pool.Get({1, 1}, 45);
  ASSERT_EQ(again, a);
  EXPECT_EQ(again->parent(), nullptr);
  EXPECT_EQ(again->transform.position(), Vec2(1, 1));
  EXPECT_FLOAT_EQ(again->transform.rotation(), 45);
  EXPECT_EQ(again->transform.localScale(), Vec2(1, 1));
}

TEST_F(PoolTest, RefusesStrangersAndSecondReturns) {
  Pool pool(world, spark);
  Pool other(world, spark);
  GameObject* a = pool.Get();
  GameObject* stranger = world.CreateObject("stranger");
  EXPECT_FALSE(pool.Return(stranger));
  // Both pools share one prefab, yet a copy belongs only to the pool that made it.
  EXPECT_FALSE(other.Return(a));
  EXPECT_FALSE(pool.Return(nullptr));
  EXPECT_TRUE(pool.Return(a));
  // Accepting a second return would list the copy twice and let two callers receive the same
  // object; available() staying at 1 rules that out.
  EXPECT_FALSE(pool.Return(a));
  EXPECT_EQ(pool.available(), 1u);
  EXPECT_TRUE(stranger->activeInHierarchy());
}

TEST_F(PoolTest, CopiesDestroyedElsewhereAreForgotten) {
  world.RegisterScene("Next", [](World&) {});
  Pool pool(world, spark, 1);
  GameObject* out = pool.Get();
  // The one prewarmed copy is already out, so this call grows the pool to 2; destroying one then
  // leaves 1.
  pool.Get();
  world.Destroy(out);
  EXPECT_FALSE(pool.Return(out)) << "a copy being destroyed does not go back";
  world.Frame(0);
  EXPECT_EQ(pool.size(), 1u);
  world.LoadScene("Next");  // takes the holder and every copy with it
  world.Frame(0);
  EXPECT_EQ(pool.size(), 0u);
  EXPECT_EQ(pool.available(), 0u);
  // The pool must remain usable after losing its holder: it can make a new copy and store it
  // again.
  GameObject* fresh = pool.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(pool.Return(fresh));
  EXPECT_EQ(pool.available(), 1u);
}

TEST_F(PoolTest, PoolWithoutPrefabHandsOutNothing) {
  // Even a prewarm count of 3 creates nothing without a prefab, so callers must expect null from
  // Get().
  Pool pool(world, nullptr, 3);
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(pool.size(), 0u);
}

}  // namespace
}  // namespace rd::testing
