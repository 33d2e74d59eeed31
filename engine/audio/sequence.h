#pragma once
// A written line of notes, one token a step: a note ("C4"), a chord ("C4+E4+G4"), "x" (a hit at
// the instrument's own pitch, for drums), "-" (hold the previous note one step longer) or "."
// (rest). "|" marks bars for the reader and is skipped.
#include <string>
#include <string_view>
#include <vector>

namespace rd {

struct SequencedNote {
  std::vector<double> frequencies;  // empty: the instrument's own pitch
  int step = 0;                     // first step
  int steps = 1;                    // steps held
};

struct NoteSequence {
  std::vector<SequencedNote> notes;
  int steps = 0;  // length of the line in steps
};

// False (with the offending token in *error) when a token is not one of the above.
bool ParseSequence(std::string_view text, NoteSequence& out, std::string* error);

}  // namespace rd
