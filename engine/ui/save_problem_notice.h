#pragma once
// Tells the player on screen, once a session, that progress is not being saved: the store could
// not be opened, or its writes started failing (a full disk, a file locked by another program).
// The details are on stderr; a player who never looks there still learns before losing a session.
#include <string>

#include "engine/core/system.h"

namespace rd {

class World;

class SaveProblemNotice final : public System {
 public:
  static constexpr const char* kText = "Progress cannot be saved right now";

  explicit SaveProblemNotice(World& world) : world_(world) {}
  // After the frame's scene load, so the toast lands on the screen the player sees.
  void EndFrame() override;

 private:
  World& world_;
  bool shown_ = false;
};

}  // namespace rd
