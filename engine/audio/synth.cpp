/*
 * Renders a JSON recipe to samples in two stages. ReadLayers and ReadTracks first flatten it into
 * one list of voices, each an instrument with a timed note; RenderRecipe then works out the clip
 * length, sums the voices into one buffer and scales the result. Random seeds derive from the
 * recipe's name and a voice's place in the list, so reordering or inserting voices changes the
 * noise of later ones.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/note.h"
#include "engine/audio/pitch.h"
#include "engine/audio/sequence.h"

namespace rd {

namespace {

struct Voiced {
  Instrument instrument;
  Note note;
};

// FNV-1a, which gives the same value on every run and platform, as std::hash need not.
uint32_t Hash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// A "note" wins over "freq"; with neither, the result is 440 Hz.
bool ReadFrequency(const nlohmann::json& j, double& out, std::string* error) {
  if (j.contains("note")) {
    auto f = NoteFrequency(j["note"].get<std::string>());
    if (!f) return Fail(error, "bad note \"" + j["note"].get<std::string>() + "\"");
    out = *f;
  } else {
    out = j.value("freq", 440.0);
  }
  return true;
}

bool ReadLayers(const nlohmann::json& recipe, uint32_t seed, std::vector<Voiced>& out, std::string* error) {
  for (const auto& layer : recipe.value("layers", nlohmann::json::array())) {
    Voiced v;
    // A problem reported here does not stop the loop. RenderRecipe catches it afterwards by
    // testing whether the message is empty.
    v.instrument = ReadInstrument(layer, {}, error);
    if (!ReadFrequency(layer, v.note.frequency, error)) return false;
    v.note.start = layer.value("start", 0.0);
    v.note.gate = layer.value("duration", 0.1);
    v.note.velocity = layer.value("velocity", 1.f);
    // A different seed per voice keeps two noise voices from producing identical samples.
    v.note.seed = seed + uint32_t(out.size()) * 7919u;
    out.push_back(v);
  }
  return true;
}

bool ReadTracks(const nlohmann::json& recipe, uint32_t seed, double& beatsOut, std::vector<Voiced>& out,
                std::string* error) {
  const double beatSeconds = 60.0 / recipe.value("tempo", 120.0);
  for (const auto& track : recipe.value("tracks", nlohmann::json::array())) {
    Instrument instrument = ReadInstrument(track.value("instrument", nlohmann::json::object()), {}, error);
    NoteSequence line;
    if (!ParseSequence(track.value("notes", std::string()), line, error)) return false;
    double ownFrequency = 440;
    if (!ReadFrequency(track, ownFrequency, error)) return false;
    const double step = track.value("step", 0.5);
    const double legato = track.value("legato", 0.9);
    const double offset = track.value("start", 0.0);
    const int repeat = std::max(1, track.value("repeat", 1));
    for (int r = 0; r < repeat; ++r)
      for (const auto& n : line.notes) {
        auto frequencies = n.frequencies.empty() ? std::vector<double>{ownFrequency} : n.frequencies;
        for (double f : frequencies) {
          Voiced v{instrument, {}};
          v.note.frequency = f;
          // Steps become beats, then seconds. At tempo 120 a beat is 0.5 s, so with step 0.5 and
          // no offset, step 3 starts at 3 * 0.5 * 0.5 = 0.75 s.
          v.note.start = (offset + (r * line.steps + n.step) * step) * beatSeconds;
          // Legato is the fraction of its steps a note is held: one such step at 0.9 gives a gate
          // of 0.225 s.
          v.note.gate = n.steps * step * beatSeconds * legato;
          // Dividing by the square root of the chord size keeps chords about as loud as single
          // notes; each of three notes gets about 0.58.
          v.note.velocity = track.value("velocity", 1.f) / std::sqrt(float(frequencies.size()));
          v.note.seed = seed + uint32_t(out.size()) * 7919u;
          out.push_back(v);
        }
      }
    // The longest track sets the default loop length: 8 steps of 0.5 beats repeated twice make 8
    // beats.
    beatsOut = std::max(beatsOut, offset + repeat * line.steps * step);
  }
  return true;
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale from, and dividing by it would spoil the samples.
  if (loudest <= 0) return;
  float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

}  // namespace

std::optional<AudioClip> RenderRecipe(const std::string& name, const nlohmann::json& recipe, int sampleRate,
                                      std::string* error) {
  std::string problem;
  std::vector<Voiced> voices;
  double beats = 0;
  const uint32_t seed = Hash(name);
  try {
    if (!ReadLayers(recipe, seed, voices, &problem) || !ReadTracks(recipe, seed, beats, voices, &problem) ||
        !problem.empty()) {
      if (error) *error = name + ": " + problem;
      return std::nullopt;
    }
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = name + ": " + e.what();
    return std::nullopt;
  }
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = sampleRate;
  clip.loop = recipe.value("loop", false);
  double seconds = 0;
  if (clip.loop) {
    // A loop is measured in beats, so release tails do not lengthen it and it repeats in time.
    // Layers add no beats: a loop made of layers alone needs its own "beats", or it fails the
    // length check below.
    seconds = recipe.value("beats", beats) * 60.0 / recipe.value("tempo", 120.0);
  } else {
    // A one-shot clip lasts until its latest voice has ended, plus the optional tail.
    for (auto& v : voices) seconds = std::max(seconds, v.note.start + NoteLength(v.instrument, v.note));
    seconds += recipe.value("tail", 0.0);
  }
  if (seconds <= 0) {
    if (error) *error = name + ": the recipe makes no sound";
    return std::nullopt;
  }
  MixBuffer mix{sampleRate, std::vector<float>(size_t(std::ceil(seconds * sampleRate)), 0.f), clip.loop};
  for (auto& v : voices) RenderNote(v.instrument, v.note, mix);
  Normalise(mix.samples, std::clamp(recipe.value("peak", 0.8f), 0.f, 1.f));
  clip.samples = std::move(mix.samples);
  return clip;
}

}  // namespace rd
