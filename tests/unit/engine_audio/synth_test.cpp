/*
 * Tests the path from text to sound: note names become frequencies, note lines become timed steps,
 * JSON recipes become clips, and folders of recipe files become sets of clips. Small recipes
 * written in the tests pin down length, loop wrapping and error messages, and the shipped sound
 * folder is then held to general rules on loudness, length and naming. Clips can also be measured
 * without making samples, and those tests compare the measured result with the rendered one. The
 * folder tests write their own recipe files to a temporary directory named after the process id
 * and remove it at the end.
 */
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "engine/audio/clip_folder.h"
#include "engine/audio/pitch.h"
#include "engine/audio/note_sequence.h"
#include "engine/audio/synth.h"
#include "engine/core/sequence.h"

namespace rd {
namespace {

// The rate handed to each render here: one second is 8000 samples, and one sample is 0.125 ms.
constexpr int kRate = 8000;

// The largest distance from zero, whichever the sign; a clip without samples gives 0.
float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(Pitch, NamesMapToEqualTemperament) {
  // Each semitone multiplies the frequency by the twelfth root of 2, counted from A4 = 440 Hz. C4
  // lies nine semitones below, 440 / 2^(9/12) = 261.6256, and A5 is an octave up, exactly double.
  struct Case {
    const char* name;
    double hz;
  } cases[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.6256}, {"C#4", 277.1826}, {"Bb3", 233.0819}, {"E1", 41.2034}};
  for (auto& c : cases) {
    auto f = NoteFrequency(c.name);
    ASSERT_TRUE(f) << c.name;
    EXPECT_NEAR(*f, c.hz, 0.001) << c.name;
  }
  // In turn: nothing at all, no octave, a letter past G, a two-digit octave, a sharp without an
  // octave, a lower-case letter and trailing text.
  for (const char* bad : {"", "A", "H4", "C10", "C#", "a4", "C4x"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(SequenceParse, TokensBecomeNotesWithHoldsAndRests) {
  NoteSequence s;
  std::string error;
  // Counting steps from 0, C4 sounds on 0 to 2, x on 4 and the chord on 6 and 7. The last hold
  // falls on step 9, after the rest on 8, so it has no note to lengthen.
  ASSERT_TRUE(ParseNoteSequence("C4 - - . | x . C4+E4 - . -", s, &error)) << error;
  EXPECT_EQ(s.steps, 10) << "bar marks take no step";
  ASSERT_EQ(s.notes.size(), 3u);
  EXPECT_EQ(s.notes[0].step, 0);
  EXPECT_EQ(s.notes[0].steps, 3);
  EXPECT_TRUE(s.notes[1].frequencies.empty()) << "x plays the instrument's own pitch";
  EXPECT_EQ(s.notes[1].steps, 1);
  EXPECT_EQ(s.notes[2].frequencies.size(), 2u);
  EXPECT_EQ(s.notes[2].steps, 2) << "a hold after a rest extends nothing";
  // One unknown token fails the whole line, and the message quotes it.
  EXPECT_FALSE(ParseNoteSequence("C4 Q9", s, &error));
  EXPECT_NE(error.find("Q9"), std::string::npos);
}

// A line of notes and the timed-sequence coroutine are different types in one program: when both
// carried one name the linker kept a single destructor and a debug build freed notes as a
// coroutine. Declaring both here keeps the names apart at compile time.
rd::Sequence NoCoroutineSteps() { co_return; }

TEST(SequenceParse, NoteLinesAndCoroutinesAreDistinctTypes) {
  static_assert(!std::is_same_v<NoteSequence, rd::Sequence>);
  NoteSequence line;
  std::string error;
  ASSERT_TRUE(ParseNoteSequence("C4 E4", line, &error)) << error;
  // Both objects are alive in one scope, so each type's destructor runs when the test ends.
  rd::Sequence steps = NoCoroutineSteps();
  EXPECT_EQ(line.notes.size(), 2u);
}

TEST(Synth, LengthFollowsLayersOrTheLoopBeats) {
  // A layer ends at start + duration + release, and the tail comes after the last one: 0.5 + 0.1 +
  // 0 + 0.25 = 0.85 s. Tracks count beats: four at tempo 120 take 4 x 0.5 = 2 s. A loop with
  // `beats` keeps that length even when its notes run on, so six steps still give 3 s at tempo 60.
  // Without `beats` the repeats decide: 2 steps x 3 x 0.5 s = 3 s.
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
    // A clip is a whole number of samples, so its length may miss the exact value by about one of
    // them.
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
  // Looks at the first 0.1 s, 800 samples. The line opens with a rest of half a second, so sound
  // there can only be the 0.3 s release of the A4, which is held until the loop's end at 1 s.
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
    // rfind with position 0 matches only at the start, so the message must begin with the clip's
    // name.
    EXPECT_EQ(error.rfind("bad: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(ShippedSounds, EveryClipRendersRepeatablyWithinRange) {
  ClipFolder first = RenderClipFolder(rd::AssetsPath("sound"), kRate);
  ClipFolder again = RenderClipFolder(rd::AssetsPath("sound"), kRate);
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();
  ASSERT_EQ(first.clips.size(), again.clips.size());
  for (size_t i = 0; i < first.clips.size(); ++i) {
    const AudioClip& clip = first.clips[i];
    EXPECT_EQ(clip.samples, again.clips[i].samples) << clip.name << " must render the same each time";
    EXPECT_LE(Peak(clip), 1.f) << clip.name;
    EXPECT_GT(Peak(clip), 0.3f) << clip.name << " is nearly silent";
    EXPECT_LT(clip.seconds(), clip.loop ? 30.0 : 5.0) << clip.name;
    if (!clip.loop) {
      // A one-shot that stops away from zero jumps to silence, which is heard as a click. Loops
      // are exempt because their end runs on into their start.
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
  // Holds in both directions: a clip named music_ must loop, and a clip with another name must
  // not.
  for (auto& c : folder.clips) EXPECT_EQ(c.loop, c.name.rfind("music_", 0) == 0) << c.name;
}

// A run with no sound card measures its clips: each lasts exactly as long as its rendered self.
TEST(ShippedSounds, MeasuredClipsLastAsLongAsRenderedOnes) {
  ClipFolder rendered = RenderClipFolder(rd::AssetsPath("sound"), kRate);
  ClipFolder measured = RenderClipFolder(rd::AssetsPath("sound"), kRate, ClipRendering::kLengthOnly);
  EXPECT_EQ(measured.errors, rendered.errors);
  ASSERT_EQ(measured.clips.size(), rendered.clips.size());
  for (size_t i = 0; i < rendered.clips.size(); ++i) {
    const AudioClip& m = measured.clips[i];
    EXPECT_EQ(m.name, rendered.clips[i].name);
    EXPECT_TRUE(m.samples.empty()) << m.name;
    // A measured clip has no samples to count, so frames() has to carry the length by itself.
    EXPECT_EQ(m.frames(), rendered.clips[i].samples.size()) << m.name;
    EXPECT_EQ(m.loop, rendered.clips[i].loop) << m.name;
  }
  std::string error;
  EXPECT_FALSE(RenderRecipe("bad", nlohmann::json::parse(R"({"layers": [{"note": "H9"}]})"), kRate, &error,
                            ClipRendering::kLengthOnly));
  EXPECT_NE(error.find("H9"), std::string::npos) << "a measured recipe is still checked: " << error;
}

TEST(SharedClipFolder, MadeOncePerFolderUntilARecipeFileChanges) {
  auto dir = std::filesystem::temp_directory_path() / ("shared_clips_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Opening the stream truncates the file, so each call replaces the recipe, and the temporary
  // stream closes it before the folder is read again.
  auto write = [&](double seconds) {
    std::ofstream(dir / "fx.json") << R"({"beep": {"layers": [{"note": "A4", "duration": )" << seconds << "}]}}";
  };
  write(0.25);
  auto first = SharedClipFolder(dir.string(), kRate, ClipRendering::kLengthOnly);
  // The results are compared by identity, not content: an unchanged folder must give back the very
  // same object.
  EXPECT_EQ(SharedClipFolder(dir.string(), kRate, ClipRendering::kLengthOnly), first);
  auto rendered = SharedClipFolder(dir.string(), kRate, ClipRendering::kSamples);
  EXPECT_NE(rendered, first) << "measured and rendered clips are kept apart";
  ASSERT_EQ(rendered->clips.size(), 1u);
  EXPECT_FALSE(rendered->clips[0].samples.empty());

  // The number is written as "0.25" before and "1.5" now, so the file's size differs even if both
  // writes get the same modification time.
  write(1.5);  // another length, another size on disk
  auto changed = SharedClipFolder(dir.string(), kRate, ClipRendering::kLengthOnly);
  EXPECT_NE(changed, first);
  ASSERT_EQ(changed->clips.size(), 1u);
  // The earlier result is still held and readable after the change; a new folder is made beside it
  // rather than the old one being altered.
  EXPECT_GT(changed->clips[0].seconds(), first->clips[0].seconds());
  std::filesystem::remove_all(dir);
}

TEST(RenderClipFolder, TakesClipsFromEveryFileAndNamesAClipDefinedTwice) {
  auto dir = std::filesystem::temp_directory_path() / ("clip_files_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "a_effects.json") << R"({"beep": {"layers": [{"note": "A4", "duration": 0.25}]}})";
  std::ofstream(dir / "b_weapons.json") << R"({"zap": {"layers": [{"note": "C5", "duration": 0.1}]},
                                              "beep": {"layers": [{"note": "C5", "duration": 1.0}]}})";
  ClipFolder folder = RenderClipFolder(dir.string(), kRate, ClipRendering::kLengthOnly);
  std::map<std::string, double> seconds;
  // The map would merge two clips of one name, so its size alone cannot show which recipe won. The
  // length does: 0.25 s in the first file against 1 s in the second, with the limit of 0.9 between
  // them.
  for (const AudioClip& clip : folder.clips) seconds[clip.name] = clip.seconds();
  EXPECT_EQ(seconds.size(), 2u) << "one beep and one zap";
  EXPECT_TRUE(seconds.count("zap")) << "a second file adds its clips";
  EXPECT_LT(seconds["beep"], 0.9) << "the first file's recipe is kept";
  ASSERT_EQ(folder.errors.size(), 1u);
  // The single error names both files, the one that repeats the clip and the one whose recipe
  // stands.
  EXPECT_NE(folder.errors[0].find("b_weapons.json"), std::string::npos) << folder.errors[0];
  EXPECT_NE(folder.errors[0].find("a_effects.json"), std::string::npos) << folder.errors[0];
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rd
