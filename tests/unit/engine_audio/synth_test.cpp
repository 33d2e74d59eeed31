#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/audio/clip_folder.h"
#include "engine/audio/pitch.h"
#include "engine/audio/sequence.h"
#include "engine/audio/synth.h"

namespace rd {
namespace {

constexpr int kRate = 8000;

float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(Pitch, NamesMapToEqualTemperament) {
  struct Case {
    const char* name;
    double hz;
  } cases[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.6256}, {"C#4", 277.1826}, {"Bb3", 233.0819}, {"E1", 41.2034}};
  for (auto& c : cases) {
    auto f = NoteFrequency(c.name);
    ASSERT_TRUE(f) << c.name;
    EXPECT_NEAR(*f, c.hz, 0.001) << c.name;
  }
  for (const char* bad : {"", "A", "H4", "C10", "C#", "a4", "C4x"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(SequenceParse, TokensBecomeNotesWithHoldsAndRests) {
  NoteSequence s;
  std::string error;
  ASSERT_TRUE(ParseSequence("C4 - - . | x . C4+E4 - . -", s, &error)) << error;
  EXPECT_EQ(s.steps, 10) << "bar marks take no step";
  ASSERT_EQ(s.notes.size(), 3u);
  EXPECT_EQ(s.notes[0].step, 0);
  EXPECT_EQ(s.notes[0].steps, 3);
  EXPECT_TRUE(s.notes[1].frequencies.empty()) << "x plays the instrument's own pitch";
  EXPECT_EQ(s.notes[1].steps, 1);
  EXPECT_EQ(s.notes[2].frequencies.size(), 2u);
  EXPECT_EQ(s.notes[2].steps, 2) << "a hold after a rest extends nothing";
  EXPECT_FALSE(ParseSequence("C4 Q9", s, &error));
  EXPECT_NE(error.find("Q9"), std::string::npos);
}

TEST(Synth, LengthFollowsLayersOrTheLoopBeats) {
  struct Case {
    const char* recipe;
    double seconds;
  } cases[] = {
      {R"({"layers":[{"duration":0.2,"release":0.1}]})", 0.3},
      {R"({"layers":[{"duration":0.1,"release":0.0,"start":0.5}],"tail":0.25})", 0.85},
      {R"({"tempo":120,"tracks":[{"notes":"A4 A4 A4 A4","step":1,"legato":1,"instrument":{"release":0}}]})", 2.0},
      {R"({"loop":true,"tempo":60,"beats":3,"tracks":[{"notes":"A4 - - - - -","step":1}]})", 3.0},
      {R"({"loop":true,"tempo":120,"tracks":[{"notes":"A4 .","step":1,"repeat":3}]})", 3.0},
  };
  for (auto& c : cases) {
    std::string error;
    auto clip = RenderRecipe("t", nlohmann::json::parse(c.recipe), kRate, &error);
    ASSERT_TRUE(clip) << c.recipe << " " << error;
    EXPECT_NEAR(clip->seconds(), c.seconds, 1.5 / kRate) << c.recipe;
  }
}

TEST(Synth, LoopWrapsATailOverItsEnd) {
  // The note rings past the end of a one-beat loop; its tail must reappear at the start.
  auto recipe = nlohmann::json::parse(
      R"({"loop":true,"tempo":60,"beats":1,"tracks":[{"notes":". A4","step":0.5,"legato":1,
          "instrument":{"attack":0,"decay":0,"sustain":1,"release":0.3}}]})");
  auto clip = RenderRecipe("wrap", recipe, kRate, nullptr);
  ASSERT_TRUE(clip);
  float early = 0;
  for (int i = 0; i < kRate / 10; ++i) early = std::max(early, std::fabs(clip->samples[i]));
  EXPECT_GT(early, 0.1f);
}

TEST(Synth, BadRecipesNameTheClipAndTheFault) {
  struct Case {
    const char* recipe;
    const char* mentions;
  } cases[] = {
      {R"({"layers":[{"wave":"organ"}]})", "organ"},
      {R"({"layers":[{"note":"Z4"}]})", "Z4"},
      {R"({"tracks":[{"notes":"C4 ?"}]})", "?"},
      {R"({"layers":[{"duration":"long"}]})", "bad"},
      {R"({})", "no sound"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(RenderRecipe("bad", nlohmann::json::parse(c.recipe), kRate, &error)) << c.recipe;
    EXPECT_EQ(error.rfind("bad: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(ShippedSounds, EveryClipRendersRepeatablyWithinRange) {
  ClipFolder first = RenderClipFolder(rd::AssetsPath("sound"), kRate);
  ClipFolder again = RenderClipFolder(rd::AssetsPath("sound"), kRate);
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();
  ASSERT_EQ(first.clips.size(), again.clips.size());
  for (size_t i = 0; i < first.clips.size(); ++i) {
    const AudioClip& clip = first.clips[i];
    EXPECT_EQ(clip.samples, again.clips[i].samples) << clip.name << " must render the same each time";
    EXPECT_LE(Peak(clip), 1.f) << clip.name;
    EXPECT_GT(Peak(clip), 0.3f) << clip.name << " is nearly silent";
    EXPECT_LT(clip.seconds(), clip.loop ? 30.0 : 5.0) << clip.name;
    if (!clip.loop) {
      EXPECT_LT(std::fabs(clip.samples.back()), 0.01f) << clip.name << " ends with a click";
    }
  }
}

TEST(ShippedSounds, TheGameFindsEveryClipItNames) {
  ClipFolder folder = RenderClipFolder(rd::AssetsPath("sound"), kRate);
  std::set<std::string> names;
  for (auto& c : folder.clips) names.insert(c.name);
  for (const char* name : {"click_button", "click_back", "click_weapon", "click_character", "coin", "slot_run",
                           "slot_reward", "slot_reward_false", "hit_body", "hit_weapon", "swish", "shot",
                           "explosion", "win", "lose", "power_up", "shield", "music_menu", "music_fight",
                           "music_slot"})
    EXPECT_TRUE(names.count(name)) << name;
  for (auto& c : folder.clips) EXPECT_EQ(c.loop, c.name.rfind("music_", 0) == 0) << c.name;
}

}  // namespace
}  // namespace rd
