#pragma once
// The survival mode's component types and its links into the duel, the ranking and the reports.
namespace rd {
class ComponentRegistry;
class World;
}

namespace game {

void RegisterSurvivalTypes(rd::ComponentRegistry& types);
// Puts the survival run into the survival mode's fight scenes, and fills the survival bar's
// death hooks and the end report's round: once, at start-up.
void InstallSurvival(rd::World& world);

}  // namespace game
