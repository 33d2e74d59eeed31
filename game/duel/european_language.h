#pragma once
// Whether a device language asks for the privacy notice shown to players in Europe.
#include <string_view>

namespace game {

// language: an ISO 639-1 code, optionally followed by a region or encoding ("fr", "de_DE.UTF-8").
bool IsEuropeanLanguage(std::string_view language);

}  // namespace game
