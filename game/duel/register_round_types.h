#pragma once
// Makes the round's set-up pieces (GameBegin, the match camera, joint outlines) available to
// prefabs. Call once at start-up, after the engine's and the arenas' types.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterRoundTypes(rd::ComponentRegistry& types);

}  // namespace game
