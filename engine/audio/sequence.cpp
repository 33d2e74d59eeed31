/*
 * Reads a line of note tokens left to right into notes with a start step and a held length. A
 * running step count places the notes: "C4 - . x" gives C4 at step 0 held for 2, a hit at step 3,
 * and a length of 4.
 */
#include "engine/audio/sequence.h"

#include <sstream>

#include "engine/audio/pitch.h"

namespace rd {

namespace {

bool ParseChord(const std::string& token, std::vector<double>& out) {
  std::stringstream parts(token);
  std::string part;
  while (std::getline(parts, part, '+')) {
    auto f = NoteFrequency(part);
    if (!f) return false;
    out.push_back(*f);
  }
  return !out.empty();
}

}  // namespace

bool ParseSequence(std::string_view text, NoteSequence& out, std::string* error) {
  out = {};
  std::stringstream words{std::string(text)};
  std::string token;
  bool holding = false;  // whether "-" extends a note
  while (words >> token) {
    if (token == "|") continue;
    if (token == "-") {
      // After a rest, or at the start, there is nothing to extend, and "-" passes as a silent
      // step.
      if (holding) out.notes.back().steps++;
    } else if (token == ".") {
      holding = false;
    } else {
      SequencedNote note;
      note.step = out.steps;
      if (token != "x" && !ParseChord(token, note.frequencies)) {
        if (error) *error = "bad note \"" + token + "\"";
        // Notes read before the bad token stay in out, so callers must check the result.
        return false;
      }
      out.notes.push_back(std::move(note));
      holding = true;
    }
    out.steps++;
  }
  return true;
}

}  // namespace rd
