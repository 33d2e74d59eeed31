/*
 * Tests how JSON fields are read into C++ members and how component types are registered by name.
 * A FieldReader walks one JSON object, writes good values through the pointers it is given, and
 * puts each problem in a FieldSink as text naming the file and the place. The first tests send one
 * struct with many kinds of field through that path, with good, missing and bad values. The
 * registry tests then look a type up by name, make a component and run its reader, which shows
 * which class's field list was used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/field_reader.h"
#include "engine/core/registry.h"

namespace rd {
namespace {

using nlohmann::json;

enum class Gait { kWalk, kFly };

// The initial values here are the defaults that must survive when a field is missing or refused.
struct Tuning {
  float speed = 1;
  float mass = 1;
  int lives = 3;
  bool armed = false;
  std::string label = "none";
  Vec2 dir{0, 1};
  Color tint;
  Gait gait = Gait::kWalk;
  std::vector<Vec2> outline;
  std::vector<std::string> sounds;
  float limitLow = 0;
};

// Reads every kind of field once; returns the sink's errors.
std::vector<std::string> Read(const json& fields, Tuning& t) {
  FieldSink sink;
  // The pointer given here is the prefix of each reported place, so a bad `speed` is named
  // /components/0/speed.
  FieldReader r(fields, "tuning.json", "/components/0", sink);
  // Calls chain because each one returns the reader. A member is written only when its value is
  // good, and the two numbers after it, where given, are the allowed range.
  r.Float("speed", &t.speed)
      .Float("mass", &t.mass, 0, 100)
      .Int("lives", &t.lives, 0, 9)
      .Bool("armed", &t.armed)
      .String("label", &t.label)
      .Vec2("dir", &t.dir)
      .Color("tint", &t.tint)
      .Enum("gait", &t.gait, {{"walk", Gait::kWalk}, {"fly", Gait::kFly}})
      .Vec2List("outline", &t.outline)
      .StringList("sounds", &t.sounds)
      .Object("limits", [&](FieldReader& l) { l.Float("low", &t.limitLow); });
  // Fields that nobody asked for can be known only once all reads are done, so this call must come
  // last; without it a misspelt name would go unnoticed.
  r.Finish();
  return sink.errors;
}

TEST(FieldReaderTest, ReadsEveryKindOfValue) {
  Tuning t;
  // `mass` at 100 and `lives` at 0 sit exactly on their limits, which shows that the ranges
  // include both ends. `dir` uses the object form of a vector and `outline` the [x, y] form.
  auto errors = Read(json::parse(R"({"speed": 2.5, "mass": 100, "lives": 0, "armed": true, "label": "x",
      "dir": {"x": 3, "y": -4}, "tint": "#ff800040", "gait": "fly", "outline": [[0,0],[1,0],[0,1]],
      "sounds": ["a", "b"], "limits": {"low": -2}})"), t);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_FLOAT_EQ(t.speed, 2.5f);
  EXPECT_FLOAT_EQ(t.mass, 100);
  EXPECT_EQ(t.lives, 0);
  EXPECT_TRUE(t.armed);
  EXPECT_EQ(t.label, "x");
  EXPECT_EQ(t.dir, Vec2(3, -4));
  // The colour's digits are red, green, blue and alpha in pairs: 80 in hex is 128 and 40 is 64,
  // each divided by 255.
  EXPECT_NEAR(t.tint.g, 128 / 255.f, 1e-6);
  EXPECT_NEAR(t.tint.a, 64 / 255.f, 1e-6);
  EXPECT_EQ(t.gait, Gait::kFly);
  ASSERT_EQ(t.outline.size(), 3u);
  EXPECT_EQ(t.outline[2], Vec2(0, 1));
  EXPECT_EQ(t.sounds, (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(t.limitLow, -2);
}

TEST(FieldReaderTest, MissingFieldsKeepTheirDefaults) {
  Tuning t;
  // An absent field is not an error in itself; only Require() makes it one.
  EXPECT_TRUE(Read(json::object(), t).empty());
  EXPECT_FLOAT_EQ(t.speed, 1);
  EXPECT_EQ(t.label, "none");
  EXPECT_EQ(t.gait, Gait::kWalk);
}

// Each bad value is one error naming the file and the pointer of the value, and leaves the
// field at its default.
TEST(FieldReaderTest, BadValuesAreErrorsNamingFileAndPointer) {
  // `error` is a part of the expected message. 1e39 is valid JSON but beyond the largest float,
  // about 3.4e38. The slash in "a/b" is reported as ~1, the JSON Pointer escape, so that it cannot
  // be taken for a level of nesting.
  struct Case {
    const char* fields;
    const char* error;
  } cases[] = {
      {R"({"speed": "fast"})", "tuning.json: /components/0/speed: expected a number, found string"},
      {R"({"speed": 1e39})", "/speed: number out of range"},
      {R"({"mass": -0.5})", "/mass: must be between 0 and 100"},
      {R"({"lives": 2.5})", "/lives: expected a whole number, found 2.5"},
      {R"({"lives": 10})", "/lives: must be between 0 and 9"},
      {R"({"armed": 1})", "/armed: expected true or false"},
      {R"({"label": null})", "/label: expected a string, found null"},
      {R"({"dir": [1]})", "/dir: expected [x, y]"},
      {R"({"dir": {"x": 1, "z": 2}})", "/dir: expected [x, y]"},
      {R"({"tint": "#12345"})", "/tint: expected a colour"},
      {R"({"tint": "#gg0000"})", "/tint: expected a colour"},
      {R"({"tint": [1, 0, 2]})", "/tint: colour channels must be between 0 and 1"},
      {R"({"gait": "swim"})", "/gait: expected one of \"walk\", \"fly\", found \"swim\""},
      {R"({"outline": [[0, 0], [1]]})", "/outline: item 1: expected [x, y]"},
      {R"({"sounds": ["a", 2]})", "/sounds: expected a list of strings"},
      {R"({"sped": 2})", "tuning.json: /components/0/sped: unknown field"},
      {R"({"limits": {"high": 1}})", "/components/0/limits/high: unknown field"},
      {R"({"a/b": 1})", "/components/0/a~1b: unknown field"},
  };
  for (const Case& c : cases) {
    Tuning t;
    auto errors = Read(json::parse(c.fields), t);
    // Exactly one error: a field refused for its value still counts as read, so it is not reported
    // a second time as unknown.
    ASSERT_EQ(errors.size(), 1u) << c.fields;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_FLOAT_EQ(t.speed, 1) << c.fields;
    EXPECT_EQ(t.lives, 3) << c.fields;
    EXPECT_EQ(t.gait, Gait::kWalk) << c.fields;
  }
}

TEST(FieldReaderTest, RequiredFieldAndNonObjectAreErrors) {
  FieldSink sink;
  json fields = json::object();
  // Require() reports by itself, without Finish().
  FieldReader(fields, "f.json", "", sink).Require("id");
  json list = json::array();
  // A reader over something that is not an object complains once about that; neither Require() nor
  // Finish() adds a second error.
  FieldReader(list, "f.json", "/x", sink).Require("id").Finish();
  ASSERT_EQ(sink.errors.size(), 2u);
  EXPECT_EQ(sink.errors[0], "f.json: /id: required field is missing");
  EXPECT_EQ(sink.errors[1], "f.json: /x: expected an object, found array");
}

TEST(FieldReaderTest, ReferencesOutsidePrefabsAreRefused) {
  FieldSink sink;
  json fields = json::parse(R"({"target": "Body", "next": "other.json"})");
  Handle<GameObject> target;
  PrefabRef next;
  // This reader is built directly over plain JSON, not for a prefab, so each kind of link is
  // refused with its own message, and the prefab link stays empty.
  FieldReader(fields, "plain.json", "", sink).Ref("target", &target).PrefabFile("next", &next).Finish();
  ASSERT_EQ(sink.errors.size(), 2u);
  EXPECT_NE(sink.errors[0].find("plain.json: /target: object references are only allowed"), std::string::npos);
  EXPECT_NE(sink.errors[1].find("plain.json: /next: prefab links are only allowed"), std::string::npos);
  EXPECT_FALSE(next);
}

// Two empty components that differ only in class, enough to tell one class registered twice from
// two classes claiming one name.
struct Dummy : Component {};
struct Other : Component {};

// Each module's list runs once per registry, so a name met again means a list ran twice or two
// classes claim one name: both are refused, naming the type and the reason, and the first
// registration stays in force.
TEST(ComponentRegistryTest, ANameRegistersOnce) {
  struct Case {
    const char* name;
    std::function<void(ComponentRegistry&)> again;
    const char* why;
  } cases[] = {
      {"same class", [](ComponentRegistry& t) { t.Register<Dummy>("Dummy"); }, "its module's type list ran twice"},
      {"another class", [](ComponentRegistry& t) { t.Register<Other>("Dummy"); }, "two classes claim it"},
  };
  for (const Case& c : cases) {
    ComponentRegistry types;
    int reads = 0;
    // The repeated registrations pass no reader, so a count of 1 after the read below proves that
    // this first one is still in use.
    types.Register<Dummy>("Dummy", [&](Dummy&, FieldReader&) { ++reads; });
    try {
      c.again(types);
      // Reached only when the second registration did not throw.
      ADD_FAILURE() << c.name << ": registered twice without complaint";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("component type \"Dummy\" is registered twice (") + c.why + ")")
          << c.name;
    }
    const ComponentRegistry::Type* type = types.Find("Dummy");
    ASSERT_NE(type, nullptr) << c.name;
    FieldSink sink;
    json none = json::object();
    FieldReader r(none, "f", "", sink);
    // The component made here is a temporary that lives until the end of the statement, long
    // enough for the read.
    type->read(*type->make(), r);
    EXPECT_EQ(reads, 1) << c.name;
    EXPECT_EQ(types.NameOf(Dummy()), "Dummy") << c.name;
    // The refused class must leave no trace, and a class without a registration has an empty name.
    EXPECT_EQ(types.NameOf(Other()), "") << c.name;
  }
}

TEST(ComponentRegistryTest, NamesAreFoundExactly) {
  ComponentRegistry types;
  types.Register<Dummy>("Dummy");
  EXPECT_NE(types.Find("Dummy"), nullptr);
  // Lookup distinguishes upper and lower case.
  EXPECT_EQ(types.Find("dummy"), nullptr);
}

// A behaviour's own Fields is what the registry runs for it when no reader is passed.
struct Spring : Component {
  float stiffness = 1;
  static void Fields(Spring& s, FieldReader& f) { f.Float("stiffness", &s.stiffness, 0, 10); }
};

TEST(ComponentRegistryTest, ClassFieldsAreReadWithoutAnExplicitReader) {
  ComponentRegistry types;
  types.Register<Spring>("Spring");
  json fields = {{"stiffness", 4.5}};
  FieldSink sink;
  FieldReader r(fields, "spring.json", "/components/0", sink);
  auto spring = types.Find("Spring")->make();
  types.Find("Spring")->read(*spring, r);
  r.Finish();
  EXPECT_TRUE(sink.errors.empty());
  // The cast is valid because the registry made this component as a Spring.
  EXPECT_FLOAT_EQ(static_cast<Spring&>(*spring).stiffness, 4.5f);
}

// A subclass without Fields of its own reads its base's; one with its own reads only those; an
// explicit reader wins over Fields. The wrong reader shows as an unknown field or a missed value.
struct SoftSpring : Spring {};
// Its Fields hides the one inherited from Spring and does not call it, so `stiffness` is an
// unknown field for a Damper although the member is there.
struct Damper : Spring {
  float damping = 0;
  static void Fields(Damper& d, FieldReader& f) { f.Float("damping", &d.damping); }
};

TEST(ComponentRegistryTest, EachTypeReadsTheFieldsItsClassDeclares) {
  ComponentRegistry types;
  types.Register<SoftSpring>("SoftSpring");
  types.Register<Damper>("Damper");
  // The name need not match the class. This reader takes nothing from the JSON and sets 9, a value
  // that Spring's own Fields would not give for an empty object.
  types.Register<Spring>("StiffSpring", [](Spring& s, FieldReader&) { s.stiffness = 9; });
  struct Case {
    // `stiffness` and `damping` are the values expected after the read. The third case gives a
    // Damper a stiffness of 2 and expects it to stay at 1, with one error.
    const char* type;
    json fields;
    float stiffness, damping;
    const char* error;  // "" when the fields are good
  } cases[] = {
      {"SoftSpring", {{"stiffness", 2}}, 2, 0, ""},
      {"Damper", {{"damping", 3}}, 1, 3, ""},
      {"Damper", {{"stiffness", 2}}, 1, 0, "spring.json: /stiffness: unknown field"},
      {"StiffSpring", json::object(), 9, 0, ""},
  };
  for (const Case& c : cases) {
    FieldSink sink;
    FieldReader r(c.fields, "spring.json", "", sink);
    auto component = types.Find(c.type)->make();
    types.Find(c.type)->read(*component, r);
    r.Finish();
    // Each type in the table is a Spring or derives from it, so this cast holds for all of them.
    auto& spring = static_cast<Spring&>(*component);
    EXPECT_FLOAT_EQ(spring.stiffness, c.stiffness) << c.type;
    // Only a Damper has damping to compare; for the other types the table's 0 is a filler.
    if (auto* damper = dynamic_cast<Damper*>(&spring)) {
      EXPECT_FLOAT_EQ(damper->damping, c.damping) << c.type;
    }
    // Tests the first character, so an empty string means that no error is expected.
    if (*c.error) {
      ASSERT_EQ(sink.errors.size(), 1u) << c.type;
      EXPECT_EQ(sink.errors[0], c.error) << c.type;
    } else {
      EXPECT_TRUE(sink.errors.empty()) << c.type << ": " << sink.errors.front();
    }
  }
}

}  // namespace
}  // namespace rd
