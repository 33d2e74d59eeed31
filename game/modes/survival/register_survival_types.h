#pragma once
// The survival mode's component types and its links into the duel, the ranking and the reports.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterSurvivalTypes(rd::ComponentRegistry& types);
// Fills the survival bar's death hooks and the end report's round: once, at start-up.
void InstallSurvival();

}  // namespace game
