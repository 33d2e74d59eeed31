/*
 * Parses a letter A to G, an optional # or b and a single octave digit, then converts the result
 * to hertz in equal temperament.
 */
#include "engine/audio/pitch.h"

#include <cmath>

namespace rd {

std::optional<double> NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitones[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') semitone += 1, ++i;
  else if (name[i] == 'b') semitone -= 1, ++i;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
  // A4 gives 12 * (4 + 1) + 9 = 69, hence 440 Hz; C4 gives 60, about 261.6 Hz.
  int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace rd
