/*
 * Checks how long a toast stays up and what it does to input, by showing toasts in the fixture's
 * world and stepping frames of 0.02 s. Time passes only through those frames, so each wait is an
 * exact number of them.
 */
#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/ui/toast.h"

namespace rd {
namespace {

class ToastTest : public UiFixture {
 protected:
  // Adding a half rounds to the nearest frame, so a float quotient just under 50 still gives 50
  // frames for one second.
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Frame();
  }
};

TEST_F(ToastTest, ANewToastReplacesTheOldAndRestartsTheClock) {
  Toast::Show(world, "Saved");
  Wait(1);
  Toast::Show(world, "No internet");
  Wait(1.5f);  // 2.5 s after the first, 1.5 s after the second
  EXPECT_TRUE(Toast::Of(world).showing());
  EXPECT_EQ(Toast::Of(world).text(), "No internet");
  // Inactive objects are counted too, so a replaced toast may not linger hidden.
  EXPECT_EQ(world.FindObjectsOfType<Toast>(true).size(), 1u);
  Wait(0.6f);
  EXPECT_FALSE(Toast::Of(world).showing());
}

TEST_F(ToastTest, RunsOnRealTimeAndNeverCatchesFingers) {
  world.time().timeScale = 0;
  Toast::Show(world, "Paused");
  Wait(1);
  // Window (480,500) is at the bottom centre, and the toast is still up after one second; the ray
  // must pass through it and find nothing.
  EXPECT_EQ(ui->Raycast({480, 500}), nullptr);
  Wait(1.1f);
  EXPECT_FALSE(Toast::Of(world).showing());
}

}  // namespace
}  // namespace rd
