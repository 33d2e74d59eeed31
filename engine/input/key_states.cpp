/*
 * Keeps one set of held names and two sets of changes. A press or release records a change only if
 * the held set really changed, and Advance empties the changes but leaves the held names.
 */
#include "engine/input/key_states.h"

#include <cctype>

namespace rd {

namespace {
std::string Folded(std::string_view name) {
  std::string out(name);
  // tolower is undefined for negative values, which a plain char can hold for bytes outside ASCII.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

void KeyStates::Press(std::string_view name) {
  std::string key = Folded(name);
  // A repeated Press of a held name inserts nothing, so key repeat does not count as a new press.
  if (held_.insert(key).second) pressed_.insert(key);
}

void KeyStates::Release(std::string_view name) {
  std::string key = Folded(name);
  if (held_.erase(key)) released_.insert(key);
}

void KeyStates::ReleaseAll() {
  released_.insert(held_.begin(), held_.end());
  held_.clear();
}

void KeyStates::Advance() {
  pressed_.clear();
  released_.clear();
}

bool KeyStates::Held(std::string_view name) const { return held_.count(Folded(name)) > 0; }
bool KeyStates::Pressed(std::string_view name) const { return pressed_.count(Folded(name)) > 0; }
bool KeyStates::Released(std::string_view name) const { return released_.count(Folded(name)) > 0; }

}  // namespace rd
