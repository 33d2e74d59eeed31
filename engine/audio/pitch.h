#pragma once
// Note names to frequencies: "A4" is 440 Hz, "C#3", "Eb5"; octaves 0 to 9.
#include <optional>
#include <string_view>

namespace rd {

std::optional<double> NoteFrequency(std::string_view name);

}  // namespace rd
