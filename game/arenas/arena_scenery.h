#pragma once
// The arena pieces shared by every round (strip, background, sun, clouds, boundary zones), found
// by their scene names under a root, as the round set-up and the gallery need them.
#include "game/arenas/arena_spawner.h"

namespace rd {
class GameObject;
}

namespace game {

// Looks the pieces up under root ("SwordCharge", "Background", "Soleil", "NuageSystem", and the
// children of "LimiteDeLaMap" in order); missing ones stay null.
ArenaScene FindArenaScene(rd::GameObject& root);

}  // namespace game
