/*
 * Writes prefab files to a temporary directory, loads them through the library and checks what the
 * physics components make of the data. A good file is instantiated and stepped like a scene built
 * in code; a bad one has to come back as a load error. The component types must be registered
 * before the first load.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/registry.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/register_physics_types.h"
#include "physics_fixture.h"

namespace rd {
namespace {

class PrefabBodyTest : public PhysicsTest {
 protected:
  PrefabBodyTest()
      : dir_(std::filesystem::temp_directory_path() / ("physics_prefabs_" + std::to_string(getpid()))),
        library_(dir_.string(), types_) {
    RegisterPhysicsTypes(types_);
    std::filesystem::create_directories(dir_);
  }
  // Removes the directory with all its files after each test. Its name holds the process id, so
  // test processes running side by side do not delete each other's files.
  ~PrefabBodyTest() override { std::filesystem::remove_all(dir_); }
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // load reads it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }

  // The order of these members matters: the library is constructed from the directory and the
  // registry, so both have to come before it.
  std::filesystem::path dir_;
  ComponentRegistry types_;
  PrefabLibrary library_;
};

TEST_F(PrefabBodyTest, APendulumBuiltFromDataSwingsOnItsHinge) {
  // The hinge is listed before the body it needs and names its partner by object name, so the
  // result must not depend on the order of components.
  Write("pendulum.json", R"({"children": [
    {"name": "Post", "components": [{"type": "RigidBody", "bodyType": "static"},
                                    {"type": "CircleCollider", "radius": 0.1}]},
    {"name": "Bob", "position": [1, 0], "layer": 8,
     "components": [{"type": "HingeJoint", "connectedBody": "Post", "anchor": [-1, 0]},
                    {"type": "BoxCollider", "size": [0.3, 0.3], "friction": 0.1},
                    {"type": "RigidBody", "mass": 2, "drag": 0.5}]}]})");
  std::vector<std::string> errors;
  auto prefab = library_.Load("pendulum.json", &errors);
  ASSERT_TRUE(prefab) << (errors.empty() ? "" : errors[0]);
  // The root is at (3, 3) and so is the post. Bob starts at (4, 3), and his anchor of (-1, 0)
  // falls on the post, which gives the distance of 1 checked below.
  GameObject* root = Instantiate(world, *prefab, {3, 3}, 0);
  GameObject* bob = root->Find("Bob");
  auto* body = bob->GetComponent<RigidBody>();
  EXPECT_FLOAT_EQ(body->mass(), 2);
  EXPECT_EQ(bob->GetComponent<BoxCollider>()->attachedRigidbody(), body);
  Step(40);
  EXPECT_TRUE(bob->GetComponent<HingeJoint>()->connected());
  EXPECT_NEAR(Distance(body->position(), {3, 3}), 1, 0.02f);
  EXPECT_LT(body->position().y, 2.5f);  // it swung down
}

TEST_F(PrefabBodyTest, ABadShapeInAFileIsALoadErrorNotAnAbort) {
  // The three points lie on one line and enclose no area. The error has to name both the file and
  // the field.
  Write("rock.json", R"({"components": [{"type": "PolygonCollider", "points": [[0, 0], [1, 1], [2, 2]]}]})");
  std::vector<std::string> errors;
  EXPECT_FALSE(library_.Load("rock.json", &errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("rock.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("points"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace rd
