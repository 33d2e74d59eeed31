#pragma once
// The boot screen's start-up page with its network popup: a notice that the device is offline
// and a button that continues to the game anyway.
namespace rd {
class World;
}

namespace game {

class SplashPageControl;

// Made with the boot scene and gone with it.
SplashPageControl& BuildSplashPage(rd::World& world);

}  // namespace game
