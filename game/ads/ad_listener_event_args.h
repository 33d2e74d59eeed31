#pragma once
// The argument of every ad event: the placement the bridge reports and, on errors, its message.
#include <string>

namespace game {

struct AdListenerEventArgs {
  std::string adsType;  // always empty
  std::string param;
  std::string error;
};

}  // namespace game
