/*
 * Writes small JSON prefabs to the scratch folder, loads them through the library and inspects
 * either the instantiated objects or the error text. The first tests cover copying, reference
 * binding, nesting and overrides; later ones cover caching and bad input. The library remembers
 * the result for each file name, failures included, so a test that rewrites a file sees the old
 * result until library.Clear().
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/core/prefab.h"
#include "prefab_fixture.h"

namespace rd::testing {
namespace {

// Covers several rules at once: the root has no name, Head is inactive, and the last entry in
// limbs is the empty path, which means the root itself.
constexpr const char* kFighter = R"({
  // designers may leave comments
  "tag": "Player", "layer": 8, "position": [1, 2], "rotation": 90,
  "components": [{"type": "Fighter", "speed": 4, "head": "Body/Head", "limbs": ["Body", "Body/Head", ""]}],
  "children": [
    {"name": "Body", "position": [0, 1], "children": [
      {"name": "Head", "active": false, "scale": [2, 2],
       "components": [{"type": "Sprite", "name": "head.round", "order": 3}]}]}
  ]
})";

TEST_F(PrefabTest, CopiesTheTreeWithItsPropertiesAndFields) {
  Write("fighter.json", kFighter);
  auto prefab = Load("fighter.json");
  ASSERT_TRUE(prefab);
  GameObject* root = Instantiate(world, *prefab);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name, "fighter");  // a root without a name takes the file's
  EXPECT_EQ(root->tag, "Player");
  EXPECT_EQ(root->layer(), 8);
  EXPECT_EQ(root->transform.position(), Vec2(1, 2));
  EXPECT_FLOAT_EQ(root->transform.rotation(), 90);
  // The path starts below the root, whose own name is not part of it, and it reaches Head although
  // that object is inactive.
  GameObject* head = root->Find("Body/Head");
  ASSERT_NE(head, nullptr);
  EXPECT_FALSE(head->activeSelf());
  EXPECT_EQ(head->transform.localScale(), Vec2(2, 2));
  EXPECT_EQ(head->tag, "Untagged");
  ASSERT_NE(head->GetComponent<Sprite>(), nullptr);
  EXPECT_EQ(head->GetComponent<Sprite>()->name, "head.round");
  EXPECT_EQ(head->GetComponent<Sprite>()->order, 3);
}

// Two copies of one prefab must not share references: each handle is compared with the object
// found inside its own copy.
TEST_F(PrefabTest, EachCopyIsFinishedBeforeItWakesAndPointsAtItsOwnParts) {
  Write("fighter.json", kFighter);
  auto prefab = Load("fighter.json");
  GameObject* a = Instantiate(world, *prefab);
  // The pose passed here replaces the one in the file, so the root ends at (5, 5) instead of (1,
  // 2).
  GameObject* b = Instantiate(world, *prefab, {5, 5}, 0);
  for (GameObject* copy : {a, b}) {
    auto* f = copy->GetComponent<Fighter>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->awakes, 1);
    EXPECT_FLOAT_EQ(f->speedAtAwake, 4);
    // True only if the reference was bound before Awake ran, which means the whole tree must exist
    // before anything wakes.
    EXPECT_TRUE(f->headAtAwake);
    EXPECT_EQ(f->head.get(), copy->Find("Body/Head"));
    ASSERT_EQ(f->limbs.size(), 3u);
    EXPECT_EQ(f->limbs[0].get(), copy->Find("Body"));
    EXPECT_EQ(f->limbs[2].get(), copy);
  }
  EXPECT_EQ(b->transform.position(), Vec2(5, 5));
}

// The parent is active, so the sleep comes from the copy's own "active": false. Awake waits for
// the first SetActive(true).
TEST_F(PrefabTest, InactiveRootStaysAsleepUnderAParent) {
  Write("sleeper.json", R"({"active": false, "components": [{"type": "Fighter"}]})");
  GameObject* parent = world.CreateObject("parent");
  GameObject* copy = Instantiate(world, *Load("sleeper.json"), parent);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->GetComponent<Fighter>()->awakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Fighter>()->awakes, 1);
}

// Handle<Fighter> makes the path "B" mean the Fighter on B, even though a Sprite stands before it.
// A and B refer to each other, so binding can only happen once both objects and their components
// exist.
TEST_F(PrefabTest, ReferenceToAComponentBindsThatComponent) {
  Write("pair.json", R"({"children": [
      {"name": "A", "components": [{"type": "Fighter", "rival": "B"}]},
      {"name": "B", "components": [{"type": "Sprite"}, {"type": "Fighter", "rival": "A"}]}]})");
  GameObject* copy = Instantiate(world, *Load("pair.json"));
  auto* a = copy->Find("A")->GetComponent<Fighter>();
  auto* b = copy->Find("B")->GetComponent<Fighter>();
  EXPECT_EQ(a->rival.get(), b);
  EXPECT_EQ(b->rival.get(), a);
}

// An arm used twice: each copy keeps its own internal references, and the outer file changes
// fields and properties of one of them only.
TEST_F(PrefabTest, NestedPrefabsWithOverrides) {
  // "Hand" is resolved from the arm's own root, so the same text leads to a different object in
  // each use of the arm.
  Write("parts/arm.json", R"({"name": "Arm", "components": [{"type": "Fighter", "speed": 1, "head": "Hand"}],
      "children": [{"name": "Hand", "components": [{"type": "Sprite", "name": "hand"}]}]})");
  // An override with a type changes fields of that component, and one without a type changes
  // properties of the object itself. The empty path is the root of the nested prefab. The
  // "components" and "children" beside the overrides are added to that root.
  Write("body.json", R"({"children": [
      {"prefab": "parts/arm.json", "name": "Left", "position": [-1, 0]},
      {"prefab": "parts/arm.json", "name": "Right", "position": [1, 0],
       "overrides": [{"path": "", "type": "Fighter", "speed": 9, "tint": "#ff0000"},
                     {"path": "Hand", "type": "Sprite", "name": "claw"},
                     {"path": "Hand", "tag": "Weapon", "layer": 3}],
       "components": [{"type": "Sprite", "name": "extra"}],
       "children": [{"name": "Glove", "components": [{"type": "Fighter", "head": "Left/Hand"}]}]}]})");
  GameObject* body = Instantiate(world, *Load("body.json"));
  GameObject* left = body->Find("Left");
  GameObject* right = body->Find("Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->transform.localPosition(), Vec2(-1, 0));
  // Left keeps the arm's speed of 1 although Right is overridden to 9: overrides apply to one use
  // and must not alter the shared prefab.
  EXPECT_FLOAT_EQ(left->GetComponent<Fighter>()->speed, 1);
  EXPECT_FLOAT_EQ(right->GetComponent<Fighter>()->speed, 9);
  EXPECT_EQ(right->GetComponent<Fighter>()->tint, Color::Rgb(0xff0000));
  EXPECT_EQ(left->GetComponent<Fighter>()->head.get(), left->Find("Hand"));
  EXPECT_EQ(right->GetComponent<Fighter>()->head.get(), right->Find("Hand"));
  EXPECT_EQ(left->Find("Hand")->GetComponent<Sprite>()->name, "hand");
  EXPECT_EQ(right->Find("Hand")->GetComponent<Sprite>()->name, "claw");
  EXPECT_EQ(right->Find("Hand")->tag, "Weapon");
  EXPECT_EQ(right->Find("Hand")->layer(), 3);
  EXPECT_EQ(left->Find("Hand")->tag, "Untagged");
  // Only the added "extra" is counted, because GetComponents looks at the object itself and the
  // claw Sprite sits on its child Hand.
  EXPECT_EQ(right->GetComponents<Sprite>().size(), 1u);
  EXPECT_EQ(right->GetComponent<Sprite>()->name, "extra");
  // Paths written in the outer file start from the outer root.
  EXPECT_EQ(right->Find("Glove")->GetComponent<Fighter>()->head.get(), left->Find("Hand"));
}

TEST_F(PrefabTest, FileIsParsedOnceAndLinksMayNameTheirOwnFile) {
  // A PrefabRef is only a link, so a file may name itself here. A "prefab" child naming its own
  // file is an error, since that tree would never end.
  Write("shot.json", R"({"components": [{"type": "Fighter", "shot": "shot.json"}]})");
  auto first = Load("shot.json");
  Write("shot.json", "not json any more");
  // The text on disk is now invalid, so getting the same pointer back shows that the cached prefab
  // was used.
  EXPECT_EQ(Load("shot.json"), first);
  GameObject* copy = Instantiate(world, *first);
  const PrefabRef& link = copy->GetComponent<Fighter>()->shot;
  EXPECT_EQ(link.get(), first);
  // The link makes a further copy only when asked, which is what keeps a self-reference finite.
  GameObject* spawned = link.Instantiate(world);
  ASSERT_NE(spawned, nullptr);
  EXPECT_NE(spawned, copy);
  // Clearing forgets the cached result, so the next load reads the file again and meets the
  // invalid text.
  library.Clear();
  EXPECT_NE(Errors("shot.json").find("not valid JSON"), std::string::npos);
}

// Failures are cached just like successes: the corrected file still yields the first message,
// because nothing clears the library in between.
TEST_F(PrefabTest, FailedFileIsReportedFromTheCacheAfterItIsFixed) {
  Write("bad.json", R"({"components": [{"type": "Ghost"}]})");
  std::string first = Errors("bad.json");
  Write("bad.json", R"({})");
  EXPECT_EQ(Errors("bad.json"), first);
}

// Every mistake is a load error that names the file and the place inside it; nothing aborts.
TEST_F(PrefabTest, BadDataIsAnErrorNamingFileAndPointer) {
  Write("parts/hand.json", R"({"children": [{"name": "Finger"}]})");
  Write("loop_a.json", R"({"children": [{"prefab": "loop_b.json"}]})");
  // The two files contain each other, so the cycle only shows after following both, unlike
  // t10.json, which contains itself directly.
  Write("loop_b.json", R"({"children": [{"prefab": "loop_a.json"}]})");
  Write("broken.json", R"({"name": "x", )");
  // Each pass wraps the text in another parent, giving 5000 levels against a limit of 64. The
  // table keeps a pointer into this string, so it must stay alive and unchanged until the loop
  // ends.
  std::string deep = "{}";
  for (int i = 0; i < 5000; ++i) deep = R"({"children": [)" + deep + "]}";
  struct Case {
    const char* file;
    const char* text;  // null: the file is written by the lines above, or missing
    // A substring that must occur somewhere in the joined errors, so the real message may say
    // more.
    const char* error;
  } cases[] = {
      {"t1.json", R"({"children": [{"components": [{"type": "Ghost"}]}]})",
       "t1.json: /children/0/components/0/type: unknown component type \"Ghost\""},
      {"t2.json", R"({"components": [{"type": "Fighter", "sped": 3}]})", "t2.json: /components/0/sped: unknown field"},
      {"t3.json", R"({"components": [{"speed": 3}]})", "t3.json: /components/0/type: required field is missing"},
      {"t4.json", R"({"components": [{"type": "Fighter", "head": "Body/Nose"}]})",
       "t4.json: /components/0/head: no object \"Body/Nose\" in the prefab"},
      {"t5.json", R"({"components": [{"type": "Fighter", "rival": "B"}], "children": [{"name": "B"}]})",
       "t5.json: /components/0/rival: object \"B\" has no Fighter"},
      {"t6.json", R"({"components": [{"type": "Fighter", "limbs": ["", "Tail"]}]})",
       "t6.json: /components/0/limbs/1: no object \"Tail\""},
      {"t7.json", R"({"components": [{"type": "Fighter", "shot": "missing.json"}]})",
       "t7.json: /components/0/shot: no prefab file \"missing.json\""},
      {"t8.json", R"({"components": [{"type": "Fighter", "shot": "../../etc/passwd"}]})",
       "t8.json: /components/0/shot: prefab file names may not contain"},
      {"t9.json", R"({"children": [{"prefab": "nowhere.json"}]})",
       "t9.json: /children/0/prefab: nested prefab \"nowhere.json\" does not load"},
      {"t10.json", R"({"children": [{"prefab": "t10.json"}]})", "t10.json: /children/0/prefab: prefab \"t10.json\" contains itself"},
      {"loop_a.json", nullptr, "contains itself"},
      {"t11.json", R"({"children": [{"prefab": "parts/hand.json", "overrides": [{"path": "Thumb", "active": false}]}]})",
       "t11.json: /children/0/overrides/0/path: no object \"Thumb\" in the nested prefab"},
      {"t12.json", R"({"children": [{"prefab": "parts/hand.json", "overrides": [{"path": "Finger", "type": "Sprite"}]}]})",
       "t12.json: /children/0/overrides/0/type: object \"Finger\" has no component \"Sprite\""},
      {"t13.json", R"({"children": [{"prefab": "parts/hand.json", "overrides": [{"path": "Finger", "colour": 1}]}]})",
       "t13.json: /children/0/overrides/0/colour: unknown field"},
      {"t14.json", R"({"layer": 40})", "t14.json: /layer: must be between 0 and 31"},
      {"t15.json", R"({"children": {"name": "A"}})", "t15.json: /children: expected a list"},
      {"t16.json", R"({"overrides": []})", "t16.json: /overrides: unknown field"},
      {"t17.json", R"([1, 2])", "t17.json: /: expected an object, found array"},
      {"t18.json", R"({"components": [{"type": "Sprite", "path": "A"}]})", "t18.json: /components/0/path: only overrides"},
      {"t19.json", deep.c_str(), "t19.json: /children/0/children/0/children/0/"},
      {"t19.json", nullptr, "/children: objects nested more than 64 deep"},
      {"broken.json", nullptr, "broken.json: not valid JSON"},
      {"huge.json", R"({"components": [{"type": "Fighter", "speed": 1e999}]})", "huge.json: not valid JSON"},
      {"wide.json", R"({"components": [{"type": "Sprite", "order": 1e300}]})", "wide.json: /components/0/order:"},
      {"parts", nullptr, "parts: cannot read the file"},
      {"absent.json", nullptr, "absent.json: cannot read the file"},
      {"/etc/passwd", nullptr, "relative to the prefab folder"},
      {"parts/../t1.json", nullptr, "may not contain"},
  };
  // Each file is written before its first load, because the result is cached from then on. A row
  // with null text can reuse an earlier file, as the second t19.json row does to check another
  // part of the same message. Number limits fail at two stages: 1e999 exceeds a double and is
  // refused as JSON, while 1e300 parses but does not fit the whole-number field.
  for (const Case& c : cases) {
    if (c.text) Write(c.file, c.text);
    std::string errors = Errors(c.file);
    EXPECT_NE(errors.find(c.error), std::string::npos) << c.file << " gave:\n" << errors;
  }
}

// Needs no fields, since only the reader registered for it matters in the next test.
struct Picky : Component {};

TEST_F(PrefabTest, ReaderThatThrowsFailsOnlyItsFile) {
  // Registering after the library was built still works, because the library looks types up in the
  // fixture's registry when it loads a file.
  types.Register<Picky>("Picky", [](Picky&, FieldReader& r) {
    nlohmann::json raw;
    // Json() hands over the raw value without checking its type, so the conversion is left to this
    // reader and "many" makes it throw.
    r.Json("count", &raw);
    (void)raw.get<int>();  // throws on a string
  });
  Write("picky.json", R"({"children": [{"components": [{"type": "Picky", "count": "many"}]}]})");
  // The exception becomes an ordinary load error. It points at the component rather than the
  // field, because the throw does not tell which field was being read.
  std::string errors = Errors("picky.json");
  EXPECT_NE(errors.find("picky.json: /children/0/components/0: cannot read the fields of Picky"), std::string::npos)
      << errors;
  // A second file with the same type and a number loads, so the earlier exception left the type
  // and the library usable.
  Write("fine.json", R"({"components": [{"type": "Picky", "count": 3}]})");
  EXPECT_TRUE(Load("fine.json"));
}

TEST_F(PrefabTest, OverrideErrorsInANestedFileNameThatFile) {
  Write("inner.json", R"({"components": [{"type": "Sprite", "order": "first"}]})");
  Write("outer.json", R"({"children": [{"prefab": "inner.json"}]})");
  std::string errors = Errors("outer.json");
  // The pointer starts at the root of inner.json, where the mistake has to be corrected, and not
  // at /children/0 of the outer file that pulled it in.
  EXPECT_NE(errors.find("inner.json: /components/0/order: expected a whole number"), std::string::npos) << errors;
}

TEST_F(PrefabTest, DocumentsInMemoryAreCachedLikeFiles) {
  std::vector<std::string> errors;
  // No such file exists on disk. The document is stored under this name, so the direct load below
  // returns the same pointer and user.json can nest it like any file.
  auto made = library.Add("generated/wall.json", nlohmann::json::parse(R"({"name": "Wall"})"), &errors);
  ASSERT_TRUE(made) << errors.front();
  EXPECT_EQ(library.Load("generated/wall.json"), made);
  Write("user.json", R"({"children": [{"prefab": "generated/wall.json"}]})");
  // The child in user.json gives no name, so it takes "Wall" from the nested document. The
  // temporary pointer from Load lives until the end of the statement, long enough for the copy to
  // be made.
  EXPECT_NE(Instantiate(world, *Load("user.json"))->Find("Wall"), nullptr);
}

}  // namespace
}  // namespace rd::testing
