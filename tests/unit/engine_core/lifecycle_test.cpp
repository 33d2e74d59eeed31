/*
 * Drives a World by hand and compares the callbacks, lookups and transforms it produces with fixed
 * expectations. Recorder components append "id:callback" strings to the shared gLog, which SetUp
 * empties, so a test can compare the exact sequence. Time passes only through world.Frame(dt):
 * creating and activating take effect at once, while destroying and scene loading wait for the
 * next Frame call. Tests therefore check state both before and after that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/world.h"

namespace rd {
namespace {

std::vector<std::string> gLog;

// The id prefix tells recorders apart in the log, so "child:destroy" can only come from the one
// built with "child".
struct Recorder : Behaviour {
  std::string id;
  explicit Recorder(std::string i = "r") : id(std::move(i)) {}
  void Awake() override { gLog.push_back(id + ":awake"); }
  void OnEnable() override { gLog.push_back(id + ":enable"); }
  void Start() override { gLog.push_back(id + ":start"); }
  void FixedUpdate() override { gLog.push_back(id + ":fixed"); }
  void Update() override { gLog.push_back(id + ":update"); }
  void LateUpdate() override { gLog.push_back(id + ":late"); }
  void OnDisable() override { gLog.push_back(id + ":disable"); }
  void OnDestroy() override { gLog.push_back(id + ":destroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  World world;
};

// AddComponent wakes and enables at once because the object is active, but Start waits for the
// first frame and runs before the first FixedUpdate.
TEST_F(LifecycleTest, CallsArriveInTheDocumentedOrder) {
  GameObject* o = world.CreateObject("a");
  o->AddComponent<Recorder>();
  EXPECT_EQ(gLog, (std::vector<std::string>{"r:awake", "r:enable"}));
  gLog.clear();
  world.Frame(0.02f);  // exactly one physics step
  EXPECT_EQ(gLog, (std::vector<std::string>{"r:start", "r:fixed", "r:update", "r:late"}));
  gLog.clear();
  world.Destroy(o);
  EXPECT_TRUE(gLog.empty()) << "destroy is deferred to the end of the frame";
  // The log holds only disable and destroy afterwards: an object with a pending destroy gets no
  // further update or late call in its last frame.
  world.Frame(0.f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r:disable", "r:destroy"}));
  EXPECT_EQ(world.Find("a", true), nullptr);
}

// The child is active itself, so only its parent keeps it asleep. SetActive(true) on the parent
// wakes it inside the call, before any Frame.
TEST_F(LifecycleTest, InactiveObjectIsAwokenOnlyWhenActivated) {
  GameObject* parent = world.CreateObject("p");
  parent->SetActive(false);
  GameObject* child = world.CreateObject("c", parent);
  child->AddComponent<Recorder>();
  world.Frame(0.02f);
  EXPECT_TRUE(gLog.empty());
  parent->SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r:awake", "r:enable"}));
  parent->SetActive(false);
  EXPECT_EQ(gLog.back(), "r:disable");
}

// get() follows the memory and stays valid until the frame deletes the object, whereas live()
// turns null as soon as Destroy is requested.
TEST_F(LifecycleTest, HandleTurnsNullWhenItsTargetIsDeleted) {
  GameObject* o = world.CreateObject("a");
  Handle<GameObject> h(o);
  world.Destroy(o);
  EXPECT_EQ(h.get(), o);
  EXPECT_EQ(h.live(), nullptr) << "a destroy request already counts as gone for callbacks";
  world.Frame(0.f);
  EXPECT_EQ(h.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
  GameObject* p = world.CreateObject("p");
  GameObject* c = world.CreateObject("c", p);
  c->AddComponent<Recorder>("child");
  Handle<GameObject> hc(c);
  world.Destroy(p);
  world.Frame(0.f);
  EXPECT_FALSE(hc);
  EXPECT_EQ(gLog.back(), "child:destroy");
}

// World searches skip inactive objects unless passed true. The path search a->Find needs no such
// flag and reaches the inactive child.
TEST_F(LifecycleTest, LookupsByNameTagAndType) {
  GameObject* a = world.CreateObject("Corps");
  a->tag = "membre";
  GameObject* b = world.CreateObject("Tete", a);
  b->tag = "tete";
  b->AddComponent<Recorder>();
  b->SetActive(false);
  EXPECT_EQ(world.Find("Tete"), nullptr);
  EXPECT_EQ(world.Find("Tete", true), b);
  EXPECT_EQ(a->Find("Tete"), b);
  EXPECT_EQ(world.FindWithTag("membre"), a);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(a->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, TransformHierarchyComposesAndInverts) {
  GameObject* p = world.CreateObject("p");
  p->transform.SetLocalPosition({10, 0});
  p->transform.SetLocalRotation(90);
  p->transform.SetLocalScale({2, 2});
  GameObject* c = world.CreateObject("c", p);
  c->transform.SetLocalPosition({1, 0});
  // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves by the parent's (10, 0) to (10, 2).
  Vec2 w = c->transform.position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  // The inverse undoes those steps backwards: (0, 0) less (10, 0) is (-10, 0), turned by -90 it is
  // (0, 10), halved it gives local (0, 5). Rotation stays the parent's 90.
  c->transform.SetPosition({0, 0});
  EXPECT_NEAR(c->transform.position().x, 0, 1e-4);
  EXPECT_NEAR(c->transform.position().y, 0, 1e-4);
  EXPECT_NEAR(c->transform.rotation(), 90, 1e-4);
}

struct Global : Singleton<Global> {};

TEST_F(LifecycleTest, SingletonFindsOrCreatesOneInstanceThatSurvivesLoads) {
  world.RegisterScene("Menu1", [](World&) {});
  Global* g = Singleton<Global>::Instance();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->gameObject().name, "Global (Singleton)");
  EXPECT_EQ(Singleton<Global>::Instance(), g);
  world.LoadScene("Menu1");
  // The load is applied in this call, so the instance has to be compared after it. Without the
  // frame the check would pass trivially.
  world.Frame(0.f);
  EXPECT_EQ(Singleton<Global>::Instance(), g);
}

TEST_F(LifecycleTest, SceneLoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  int built = 0;
  world.RegisterScene("GamePlay", [&](World& w) {
    ++built;
    w.CreateObject("GameManager");
  });
  GameObject* kept = world.CreateObject("Manager");
  world.DontDestroyOnLoad(kept);
  world.CreateObject("scenery");
  // An unregistered name is refused with false and leaves the later request for a registered scene
  // unaffected.
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  EXPECT_TRUE(world.LoadScene("GamePlay"));
  EXPECT_EQ(built, 0);
  world.Frame(0.f);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(world.activeScene(), "GamePlay");
  EXPECT_NE(world.Find("Manager"), nullptr);
  EXPECT_EQ(world.Find("scenery"), nullptr);
  EXPECT_NE(world.Find("GameManager"), nullptr);
}

}  // namespace
}  // namespace rd
