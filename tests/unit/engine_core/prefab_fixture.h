/*
 * Supplies two component types, the field readers that fill them from JSON, and a fixture that
 * owns a fresh folder, registry, library and world for each test. Tests write prefab text with
 * Write(), turn it into a prefab with Load() or collect messages with Errors(), then place copies
 * in the world.
 */
#pragma once
// Components and a scratch prefab folder shared by the prefab and pool tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/prefab_library.h"
#include "engine/core/world.h"

namespace rd::testing {

// Records what it saw when it woke, to show a copy is finished before any Awake.
struct Fighter : Behaviour {
  float speed = 1;
  Color tint;
  Handle<GameObject> head;
  Handle<Fighter> rival;
  std::vector<Handle<GameObject>> limbs;
  PrefabRef shot;
  // Starts at -1, a value distinct from the default speed, so a Fighter that never woke can be
  // told from one that did.
  float speedAtAwake = -1;
  bool headAtAwake = false;
  int awakes = 0, enables = 0, disables = 0;
  void Awake() override {
    ++awakes;
    speedAtAwake = speed;
    headAtAwake = static_cast<bool>(head);
  }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

struct Sprite : Component {
  std::string name;
  int order = 0;
};

// Each string is the JSON key stored in the field beside it. A key that the reader does not ask
// for is reported as an unknown field.
inline void InstallTestTypes(ComponentRegistry& types) {
  types.Register<Fighter>("Fighter", [](Fighter& f, FieldReader& r) {
    r.Float("speed", &f.speed).Color("tint", &f.tint).Ref("head", &f.head).Ref("rival", &f.rival);
    r.RefList("limbs", &f.limbs).PrefabFile("shot", &f.shot);
  });
  types.Register<Sprite>("Sprite", [](Sprite& s, FieldReader& r) { r.String("name", &s.name).Int("order", &s.order); });
}

class PrefabTest : public ::testing::Test {
 protected:
  PrefabTest() : dir_(MakeDir()), library(dir_.string(), types) { InstallTestTypes(types); }
  ~PrefabTest() override { std::filesystem::remove_all(dir_); }

  // Creates parent folders so names such as "parts/arm.json" work. The temporary stream closes at
  // the end of the statement, so the text is complete on disk before a load.
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((dir_ / file).parent_path());
    std::ofstream(dir_ / file) << text;
  }
  // A failure is recorded but does not stop the test, so the caller may receive null.
  std::shared_ptr<const Prefab> Load(const std::string& file) {
    std::vector<std::string> errors;
    auto prefab = library.Load(file, &errors);
    EXPECT_TRUE(prefab) << (errors.empty() ? "no errors" : errors.front());
    return prefab;
  }
  // The errors of a file that must fail, one a line.
  std::string Errors(const std::string& file) {
    std::vector<std::string> errors;
    EXPECT_EQ(library.Load(file, &errors), nullptr) << file;
    std::string all;
    for (auto& e : errors) all += e + "\n";
    return all;
  }

  // The process id separates test programs running side by side, and the counter separates
  // fixtures within one process.
  static std::filesystem::path MakeDir() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("rd_prefabs_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return dir;
  }

  // Declaration order matters: library is constructed from dir_ and types, so both come before it.
  // Destruction runs in reverse, so the world goes first, while the registry and library still
  // exist.
  std::filesystem::path dir_;
  ComponentRegistry types;
  PrefabLibrary library;
  World world;
};

}  // namespace rd::testing
