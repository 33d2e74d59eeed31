/*
 * Checks that buttons and toggles sound the shared click voice when a click completes, and not on
 * a press alone. Clips are registered under the names the controls ask for, and the test watches
 * the voice's state between taps.
 */
#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer_device.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace rd {
namespace {

TEST_F(UiFixture, ClicksPlayOnTheClickVoiceOnlyWhenTheyHappen) {
  auto* audio = world.AddSystem<Audio>(world, nullptr);
  audio->AddClip({"click_button", 1000, std::vector<float>(500, 0.1f)});
  audio->AddClip({"click_back", 1000, std::vector<float>(500, 0.1f)});
  auto* button = Box(canvas, "Back", {0, 0}, {0, 0}, {0, 0}, {100, 100})->AddComponent<Button>();
  button->clickSound = "click_back";
  auto* toggle = Box(canvas, "Mute", {0, 0}, {0, 0}, {200, 0}, {100, 100})->AddComponent<Toggle>();
  Frame();
  VoiceId click = audio->ChannelVoice(AudioChannel::kClick);

  Down({25, 25});
  Up({300, 300});  // released elsewhere: no click
  EXPECT_FALSE(audio->IsPlaying(click));

  Tap({25, 25});
  EXPECT_TRUE(audio->IsPlaying(click));
  EXPECT_EQ(audio->Position(click), 0);
  for (int i = 0; i < 30; ++i) Frame();  // the half-second clip is over
  EXPECT_FALSE(audio->IsPlaying(click));

  // The toggle spans 200 to 300 on the canvas, which is 100 to 150 in window pixels. It was given
  // no clickSound here, yet it must still sound.
  Tap({125, 25});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(audio->IsPlaying(click));
}

}  // namespace
}  // namespace rd
