#pragma once
// The story mode joins the game: its types, the "StoryMode" scene and the global manager's
// story operations.
namespace rd {
class ComponentRegistry;
class World;
}  // namespace rd

namespace game {

void RegisterStoryTypes(rd::ComponentRegistry& types);
void InstallStory(rd::World& world);

}  // namespace game
