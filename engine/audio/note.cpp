/*
 * Synthesises a note sample by sample and adds it to a mix buffer. NoteLength decides how many
 * samples are made; for each, RenderNote takes an oscillator value, runs it through the optional
 * low-pass and high-pass filters, and scales it by envelope, gain, velocity and tremolo. Phase,
 * pitch, cutoff, filter and noise state carry over between samples, so they must be computed in
 * order.
 */
#include "engine/audio/note.h"

#include <algorithm>
#include <cmath>

namespace rd {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kCutoffRefresh = 16;  // samples between filter coefficient updates of a glide

// Level of an ADSR envelope at time t for a note held `gate` seconds.
float Envelope(const Instrument& in, double t, double gate) {
  // Level while the note is held: up to 1 during attack, down to sustain during decay, then
  // constant. The zero-attack test avoids a division by zero.
  auto held = [&](double x) -> double {
    if (x < in.attack) return in.attack > 0 ? x / in.attack : 1.0;
    x -= in.attack;
    if (x < in.decay) return 1.0 - (1.0 - in.sustain) * (x / in.decay);
    return in.sustain;
  };
  if (t < gate) return float(held(t));
  // Release fades from the level reached at the gate, not from sustain, so a note let go early
  // does not jump. With attack 0.1 and gate 0.05 it fades from 0.5.
  double atRelease = held(gate);
  if (in.release <= 0) return 0.f;
  double r = (t - gate) / in.release;
  return r >= 1 ? 0.f : float(atRelease * (1.0 - r));
}

// Only the fraction of phase matters, so callers may let it grow without wrapping. Noise ignores
// phase and advances the caller's state by one xorshift step per call.
float Oscillate(Wave wave, double phase, float duty, uint32_t& noise) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::kSine: return float(std::sin(kTau * p));
    case Wave::kSquare: return p < duty ? 1.f : -1.f;
    case Wave::kTriangle: return float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::kSaw: return float(2 * p - 1);
    case Wave::kNoise:
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return float(noise) / 2147483648.f - 1.f;
  }
  return 0.f;
}

// One-pole filter coefficient for a cutoff in Hz.
float Coefficient(double cutoff, int rate) { return float(1.0 - std::exp(-kTau * cutoff / rate)); }

}  // namespace

double NoteLength(const Instrument& in, const Note& note) {
  double full = note.gate + std::max(0.f, in.release);
  // With no sustain the note is silent once it has decayed, however long it is held.
  if (in.sustain <= 0 && note.gate >= in.attack + in.decay) return std::min(full, double(in.attack + in.decay));
  return full;
}

void RenderNote(const Instrument& in, const Note& note, MixBuffer& out) {
  const int rate = out.sampleRate;
  const double length = NoteLength(in, note);
  const size_t first = size_t(std::llround(note.start * rate));
  const size_t count = size_t(std::ceil(length * rate));
  const double fullLength = note.gate + std::max(0.f, in.release);
  // Pitch and cutoff glide exponentially: a constant ratio per sample.
  const size_t bendSamples = size_t((in.bendTime > 0 ? in.bendTime : fullLength) * rate);
  // Bend is in semitones: 12 over 1000 samples multiplies the pitch by 2^(1/1000) each time, which
  // doubles it by the end.
  const double bendStep = bendSamples ? std::pow(2.0, in.bend / 12.0 / double(bendSamples)) : 1.0;
  // The glide is spread over the full length, so a note that NoteLength cuts short stops before
  // reaching lowpassEnd.
  const double cutoffStep =
      in.lowpass > 0 && in.lowpassEnd > 0 ? std::pow(in.lowpassEnd / in.lowpass, 1.0 / (fullLength * rate)) : 1.0;
  const double detuneRatio = std::pow(2.0, in.detune / 1200.0);
  const float highCoefficient = in.highpass > 0 ? Coefficient(in.highpass, rate) : 0.f;
  // Xorshift never leaves zero, so a zero seed would give a constant instead of noise.
  uint32_t noise = note.seed ? note.seed : 1;
  double freq = note.frequency, cutoff = in.lowpass, phase = 0, phaseDetuned = 0;
  float low = 0, high = 0, lowCoefficient = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / rate;
    float s = Oscillate(in.wave, phase, in.duty, noise);
    // Noise is left out because a second call would advance its shared state.
    if (in.detune != 0 && in.wave != Wave::kNoise) s = 0.5f * (s + Oscillate(in.wave, phaseDetuned, in.duty, noise));
    // Phase is accumulated rather than computed from t, so a changing pitch causes no jump in the
    // wave.
    phase += freq / rate;
    phaseDetuned += freq * detuneRatio / rate;
    if (i < bendSamples) freq *= bendStep;
    if (in.lowpass > 0) {
      if (i % kCutoffRefresh == 0) lowCoefficient = Coefficient(cutoff, rate);
      cutoff *= cutoffStep;
      low += lowCoefficient * (s - low);
      s = low;
    }
    if (in.highpass > 0) {
      // The high-pass keeps a low-passed copy and subtracts it, leaving what lies above the
      // cutoff.
      high += highCoefficient * (s - high);
      s -= high;
    }
    float level = Envelope(in, t, note.gate) * in.gain * note.velocity;
    // Tremolo swings the level between 0.5 and 1, so it never raises the peak.
    if (in.tremolo > 0) level *= float(0.75 + 0.25 * std::sin(kTau * in.tremolo * t));
    out.Add(first + i, s * level);
  }
}

}  // namespace rd
