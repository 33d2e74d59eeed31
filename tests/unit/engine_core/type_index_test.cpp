// Lookups by type come from lists the world keeps per type: they must find what a walk over
// every object would find, in the same order, through adds, switches and destroys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace rd {
namespace {

struct Tagged : Behaviour {
  std::string id;
  explicit Tagged(std::string i = "") : id(std::move(i)) {}
};
struct Special : Tagged {
  using Tagged::Tagged;
};
// An interface beside Component, reached by a side cast.
struct Marker {
  virtual ~Marker() = default;
};
struct Marked : Component, Marker {};

// Walks every object the way lookups did before the lists existed.
template <class T>
std::vector<T*> Walk(const World& world, bool includeInactive) {
  std::vector<T*> out;
  for (auto& o : world.objects()) {
    if (o->destroying() || (!includeInactive && !o->activeInHierarchy())) continue;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
  }
  return out;
}

std::vector<std::string> Ids(const std::vector<Tagged*>& parts) {
  std::vector<std::string> ids;
  for (Tagged* t : parts) ids.push_back(t->id);
  return ids;
}

class TypeIndexTest : public ::testing::Test {
 protected:
  void ExpectAsWalk(const char* when) {
    for (bool inactive : {false, true}) {
      EXPECT_EQ(world.FindObjectsOfType<Tagged>(inactive), Walk<Tagged>(world, inactive)) << when;
      EXPECT_EQ(world.FindObjectsOfType<Special>(inactive), Walk<Special>(world, inactive)) << when;
      EXPECT_EQ(world.FindObjectsOfType<Marker>(inactive), Walk<Marker>(world, inactive)) << when;
    }
  }
  World world;
};

TEST_F(TypeIndexTest, ListsFollowAddsSwitchesAndDestroys) {
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Tagged>("a1");
  ExpectAsWalk("before the first lookup");
  GameObject* b = world.CreateObject("b", a);
  b->AddComponent<Special>("b1");
  b->AddComponent<Marked>();
  // A part added to the older object comes before the newer object's parts.
  a->AddComponent<Special>("a2");
  EXPECT_EQ(Ids(world.FindObjectsOfType<Tagged>()), (std::vector<std::string>{"a1", "a2", "b1"}));
  ExpectAsWalk("after adds");

  b->SetActive(false);
  ExpectAsWalk("after switching an object off");
  EXPECT_EQ(Ids(world.FindObjectsOfType<Tagged>()), (std::vector<std::string>{"a1", "a2"}));
  b->SetActive(true);

  Tagged* a1 = a->GetComponent<Tagged>();
  world.Destroy(a1);
  ExpectAsWalk("with a part marked for destroy");
  world.Frame(0);
  ExpectAsWalk("after the part went");
  EXPECT_EQ(Ids(world.FindObjectsOfType<Tagged>()), (std::vector<std::string>{"a2", "b1"}));

  world.Destroy(a);
  world.Frame(0);
  ExpectAsWalk("after the parent and its child went");
  EXPECT_TRUE(world.FindObjectsOfType<Tagged>(true).empty());
  EXPECT_EQ(world.FindObjectOfType<Marker>(true), nullptr);
}

TEST_F(TypeIndexTest, SceneLoadKeepsOnlyPersistentParts) {
  world.RegisterScene("Next", [](World& w) { w.CreateObject("fresh")->AddComponent<Tagged>("fresh"); });
  GameObject* kept = world.CreateObject("kept");
  kept->AddComponent<Tagged>("kept");
  world.DontDestroyOnLoad(kept);
  for (int i = 0; i < 50; ++i) world.CreateObject("gone")->AddComponent<Special>("gone");
  EXPECT_EQ(world.FindObjectsOfType<Tagged>().size(), 51u);
  world.LoadScene("Next");
  world.Frame(0);
  EXPECT_EQ(Ids(world.FindObjectsOfType<Tagged>()), (std::vector<std::string>{"kept", "fresh"}));
  EXPECT_TRUE(world.FindObjectsOfType<Special>(true).empty());
  ExpectAsWalk("after the load");
}

// Destroy calls that reach for more: one destroys another object, one adds a part, one destroys
// its own object after its part was already destroyed on its own.
struct Chain : Behaviour {
  std::vector<std::string>* log = nullptr;
  GameObject* alsoDestroy = nullptr;
  bool destroyOwnObject = false;
  void OnDestroy() override {
    log->push_back(gameObject().name);
    if (alsoDestroy) world().Destroy(alsoDestroy);
    if (destroyOwnObject) world().Destroy(&gameObject());
  }
};

TEST_F(TypeIndexTest, DestroyCallsThatDestroyMoreRunOnceEach) {
  std::vector<std::string> log;
  GameObject* first = world.CreateObject("first");
  GameObject* second = world.CreateObject("second");
  GameObject* third = world.CreateObject("third");
  auto* c1 = first->AddComponent<Chain>();
  c1->log = &log;
  c1->alsoDestroy = second;
  second->AddComponent<Chain>()->log = &log;
  auto* c3 = third->AddComponent<Chain>();
  c3->log = &log;
  c3->destroyOwnObject = true;
  world.Destroy(first);
  world.Destroy(c3);  // the part goes first; its destroy call then takes its object
  world.Frame(0);
  EXPECT_EQ(log, (std::vector<std::string>{"third", "first", "second"}));
  EXPECT_TRUE(world.objects().empty());
  EXPECT_TRUE(world.FindObjectsOfType<Chain>(true).empty());
}

TEST(TypeIndexTeardown, ManyObjectsGoWithTheirDestroyCalls) {
  std::vector<std::string> log;
  {
    World world;
    GameObject* parent = world.CreateObject("parent");
    for (int i = 0; i < 2000; ++i) world.CreateObject("child", parent)->AddComponent<Chain>()->log = &log;
    for (int i = 0; i < 2000; ++i) world.CreateObject("root")->AddComponent<Chain>()->log = &log;
    EXPECT_EQ(world.FindObjectsOfType<Chain>().size(), 4000u);
  }
  EXPECT_EQ(log.size(), 4000u);
  EXPECT_EQ(log.front(), "child");
  EXPECT_EQ(log.back(), "root");
}

TEST(CachedCast, AnswersAsDynamicCastDoes) {
  Marked marked;
  Special special;
  Component* parts[] = {&marked, &special};
  for (int round = 0; round < 2; ++round) {  // the second round answers from the cache
    for (Component* c : parts) {
      EXPECT_EQ(CachedCast<Marker>(c), dynamic_cast<Marker*>(c));
      EXPECT_EQ(CachedCast<Tagged>(c), dynamic_cast<Tagged*>(c));
      EXPECT_EQ(CachedCast<Special>(c), dynamic_cast<Special*>(c));
      const Component* constant = c;
      EXPECT_EQ(CachedCast<Behaviour>(constant), dynamic_cast<const Behaviour*>(constant));
    }
  }
  EXPECT_EQ(CachedCast<Marker>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace rd
