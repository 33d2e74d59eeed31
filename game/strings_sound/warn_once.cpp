/*
 * Remembers each message text for the whole run and prints only new ones.
 */
#include "game/strings_sound/warn_once.h"

#include <cstdio>
#include <set>

namespace game {

void WarnOnce(const std::string& message) {
  static std::set<std::string> said;
  if (said.insert(message).second) std::fprintf(stderr, "ragduel: %s\n", message.c_str());
}

}  // namespace game
