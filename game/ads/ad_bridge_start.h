#pragma once
// Starts the ad bridge through the start-up wrapper (ConstantSdk::sdkControl). When the bridge
// reports ready, its cross-promotion list goes to the ad front's Init (which loads the first
// rewarded video, and on the boot screen the opening ad), then `onReady` runs. A bridge that
// answers late still brings the ad front up, even after the game went on without it.
#include <functional>

namespace game {

void StartAdBridge(std::function<void()> onReady);

}  // namespace game
