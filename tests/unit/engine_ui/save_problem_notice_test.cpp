#include "engine/ui/save_problem_notice.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/services/recorded_system_services.h"
#include "engine/services/services.h"

namespace rd {
namespace {

// Whether the store failed at the start or not at all, over a minute of frames and a scene load.
TEST(SaveProblemNotice, AStoreThatCannotSaveIsToldOnScreenOnce) {
  for (bool problem : {true, false}) {
    World world;
    auto system = std::make_unique<RecordedSystemServices>();
    RecordedSystemServices* recorded = system.get();
    Services::Of(world).SetSystem(std::move(system));
    if (problem) Services::Of(world).SetSavingProblem("disk full");
    world.AddSystem<SaveProblemNotice>(world);
    world.RegisterScene("Splash", [](World&) {});
    world.RegisterScene("Menu", [](World&) {});
    world.Frame(0.02f);
    EXPECT_TRUE(recorded->toasts().empty()) << "not before a screen is up";
    world.LoadScene("Splash");
    for (int i = 0; i < 3000; ++i) {
      if (i == 100) world.LoadScene("Menu");
      world.Frame(0.02f);
    }
    std::vector<std::string> expected;
    if (problem) expected.push_back(SaveProblemNotice::kText);
    EXPECT_EQ(recorded->toasts(), expected) << problem;
  }
}

}  // namespace
}  // namespace rd
