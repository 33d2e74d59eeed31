#pragma once
// How one synthesised note sounds: a waveform, its loudness over time (ADSR), a pitch glide and an
// optional filter. A recipe's layers and tracks each carry one.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rd {

enum class Wave { kSine, kSquare, kTriangle, kSaw, kNoise };

struct Instrument {
  Wave wave = Wave::kSine;
  float gain = 1.f;
  float attack = 0.005f;   // seconds to full level
  float decay = 0.05f;     // seconds from full level down to sustain
  float sustain = 0.7f;    // level held while the note is down
  float release = 0.05f;   // seconds to silence once the note is up
  float bend = 0.f;        // semitones the pitch glides over bendTime (negative: down)
  float bendTime = 0.f;    // 0: the whole note, release included
  float duty = 0.5f;       // square waves: share of the period spent high
  float detune = 0.f;      // cents of a second, slightly sharp copy mixed in (0: none)
  float lowpass = 0.f;     // Hz, 0: off
  float lowpassEnd = 0.f;  // Hz the lowpass cutoff glides to over the note (0: stays)
  float highpass = 0.f;    // Hz, 0: off
  float tremolo = 0.f;     // Hz of a loudness wobble (0: none)
};

// Reads the instrument fields present in `j` over `base`; unknown wave names are an error.
Instrument ReadInstrument(const nlohmann::json& j, Instrument base, std::string* error);

}  // namespace rd
