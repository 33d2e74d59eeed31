/*
 * Overlays the settings found in a JSON object on a given instrument, so a recipe names only what
 * differs from its base.
 */
#include "engine/audio/instrument.h"

#include <nlohmann/json.hpp>

namespace rd {

namespace {

bool ReadWave(const std::string& name, Wave& out) {
  // The spelling must match exactly; for any other name the output is left untouched.
  static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::kSine},
                                                        {"square", Wave::kSquare},
                                                        {"triangle", Wave::kTriangle},
                                                        {"saw", Wave::kSaw},
                                                        {"noise", Wave::kNoise}};
  for (auto& [n, w] : kWaves)
    if (name == n) {
      out = w;
      return true;
    }
  return false;
}

}  // namespace

Instrument ReadInstrument(const nlohmann::json& j, Instrument base, std::string* error) {
  // An unknown name keeps the base's wave and fills the error, if one was given, while the other
  // fields are still read.
  if (j.contains("wave") && !ReadWave(j["wave"].get<std::string>(), base.wave) && error)
    *error = "unknown wave \"" + j["wave"].get<std::string>() + "\"";
  // The pointers lead into base, which is this function's own copy, so the caller's instrument
  // does not change. With a base gain of 1 and attack of 0.005, {"gain": 0.5} yields gain 0.5 and
  // leaves attack at 0.005.
  std::pair<const char*, float*> fields[] = {
      {"gain", &base.gain},         {"attack", &base.attack},       {"decay", &base.decay},
      {"sustain", &base.sustain},   {"release", &base.release},     {"bend", &base.bend},
      {"bendTime", &base.bendTime}, {"duty", &base.duty},           {"detune", &base.detune},
      {"lowpass", &base.lowpass},   {"lowpassEnd", &base.lowpassEnd}, {"highpass", &base.highpass},
      {"tremolo", &base.tremolo}};
  for (auto& [key, field] : fields)
    if (j.contains(key)) *field = j[key].get<float>();
  return base;
}

}  // namespace rd
