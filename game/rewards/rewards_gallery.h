#pragma once
// The reward screens for the screens gallery: the free chest (its offer, each kind of prize, the
// second-draw offer) and the slot machine (idle, spinning, each prize popup), on the menu already
// shown, each outcome chosen so every look is seen.
#include <functional>
#include <string>

namespace rd {
class World;
}

namespace game {

struct GalleryCamera {
  std::function<void(const std::string& screen, int frames)> shot;  // captures after that many frames
  std::function<void(int frames)> wait;
  int second = 50;  // frames
};

void CaptureRewardScreens(rd::World& world, const GalleryCamera& camera);

}  // namespace game
