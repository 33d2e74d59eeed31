#pragma once
// One synthesised note summed into a buffer.
#include <cstddef>
#include <cstdint>

#include "engine/audio/instrument.h"
#include "engine/audio/mix_buffer.h"

namespace rd {

struct Note {
  double frequency = 440;  // Hz at the start of the note (ignored by noise apart from bends)
  double start = 0;        // seconds into the buffer
  double gate = 0.1;       // seconds the note is held before its release
  float velocity = 1.f;
  uint32_t seed = 1;       // noise source: the same seed gives the same samples
};

// Seconds a note lasts, release included.
double NoteLength(const Instrument& instrument, const Note& note);

void RenderNote(const Instrument& instrument, const Note& note, MixBuffer& out);

}  // namespace rd
