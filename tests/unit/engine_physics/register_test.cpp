/*
 * Checks that component types registered by name can be created and filled from JSON, the way
 * level data reaches them. The Read helper runs a type's reader over a set of fields and returns
 * the errors it gathered, so the tests can tell bad data from good. Components come from the
 * registry in two ways: make gives a loose one on no object, and add puts one on a live object
 * that can then be simulated. The error tests need the loose kind, while the live test steps the
 * world to see the values take effect.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/field_reader.h"
#include "engine/core/registry.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/register_physics_types.h"
#include "physics_fixture.h"

namespace rd {
namespace {

// Reads fields into a component made by the registry; returns the errors.
std::vector<std::string> Read(const ComponentRegistry& types, const char* type, const nlohmann::json& fields,
                              Component& into) {
  // The sink must outlive the reader, which reports into it; the errors are copied out after
  // Finish so that whatever Finish adds is in the list.
  FieldSink sink;
  FieldReader reader(fields, "arenas/cave.json", "/children/2/components/0", sink);
  // The type must be registered already, since the result of Find is dereferenced straight away.
  types.Find(type)->read(into, reader);
  reader.Finish();
  return sink.errors;
}

class RegisterTest : public PhysicsTest {
 protected:
  void SetUp() override { RegisterPhysicsTypes(types); }
  ComponentRegistry types;
};

TEST_F(RegisterTest, EveryComponentHasItsName) {
  for (const char* name : {"RigidBody", "BoxCollider", "CircleCollider", "CapsuleCollider", "PolygonCollider",
                           "EdgeCollider", "HingeJoint", "DistanceJoint", "AreaForce", "PointForce"})
    EXPECT_NE(types.Find(name), nullptr) << name;
}

TEST_F(RegisterTest, BadDataIsAnErrorNamingFileAndField) {
  struct Case {
    const char* type;
    nlohmann::json fields;
    // Text that the first error must contain: the full path of the field, the allowed number of
    // points, or the offending key or value. Three points on one line enclose no area, so they
    // fail although their number is allowed.
    const char* mentions;
  } cases[] = {
      {"PolygonCollider", {{"points", {{0, 0}, {1, 0}, {2, 0}}}}, "/children/2/components/0/points"},
      {"PolygonCollider", {{"points", nlohmann::json::array()}}, "3 to 8"},
      {"EdgeCollider", {{"points", {{0, 0}, {0, 0}}}}, "points"},
      {"RigidBody", {{"bodyType", "floating"}}, "bodyType"},
      {"RigidBody", {{"constraints", {"x", "z"}}}, "\"z\""},
      {"PointForce", {{"layers", {8, 40}}}, "layers"},
      {"BoxCollider", {{"sise", {1, 1}}}, "sise"},
  };
  for (const Case& c : cases) {
    auto loose = types.Find(c.type)->make();  // on no object, as the prefab loader checks files
    auto errors = Read(types, c.type, c.fields, *loose);
    // Stops the test here when nothing was reported, because errors[0] below needs at least one
    // entry.
    ASSERT_FALSE(errors.empty()) << c.fields.dump();
    EXPECT_NE(errors[0].find("arenas/cave.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
  }
}

TEST_F(RegisterTest, FieldsReachALiveComponent) {
  GameObject* o = world.CreateObject("Crate");
  Component* body = types.Find("RigidBody")->add(*o);
  Component* shape = types.Find("PolygonCollider")->add(*o);
  // Gravity scale 0 matters further down: the crate must still be at the origin after five steps.
  EXPECT_TRUE(Read(types, "RigidBody", {{"mass", 3}, {"constraints", {"rotation"}}, {"gravityScale", 0}}, *body).empty());
  EXPECT_TRUE(Read(types, "PolygonCollider", {{"points", {{0, 0}, {2, 0}, {0, 2}}}, {"isTrigger", true}}, *shape).empty());
  auto* rb = static_cast<RigidBody*>(body);
  EXPECT_FLOAT_EQ(rb->mass(), 3);
  EXPECT_TRUE(rb->freezeRotation());
  auto* poly = static_cast<PolygonCollider*>(shape);
  EXPECT_TRUE(poly->isTrigger());
  // Inside the triangle (0,0), (2,0), (0,2), because 0.5 + 0.5 is less than 2.
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 0.5f}));
  Step(5);
  EXPECT_EQ(o->transform.position(), Vec2(0, 0));  // no gravity
}

TEST_F(RegisterTest, HingeLimitsAndMotorAreRead) {
  auto loose = types.Find("HingeJoint")->make();
  auto errors = Read(types, "HingeJoint",
                     {{"useLimits", true}, {"lowerAngle", -30}, {"upperAngle", 45}, {"useMotor", true}, {"motorSpeed", 90},
                      {"anchor", {0, 1}}},
                     *loose);
  EXPECT_TRUE(errors.empty());
  // The joint sits on no object, so the getters must return what was read without a simulated
  // joint behind them.
  auto* h = static_cast<HingeJoint*>(loose.get());
  EXPECT_TRUE(h->useLimits());
  // Compared exactly: the angles come back as written in the JSON, without rounding from a unit
  // conversion.
  EXPECT_EQ(h->lowerAngle(), -30);
  EXPECT_EQ(h->upperAngle(), 45);
  EXPECT_EQ(h->motorSpeed(), 90);
  EXPECT_EQ(h->anchor(), Vec2(0, 1));
}

}  // namespace
}  // namespace rd
