#pragma once
// Connects the global manager's round and match ends to the fight's interface controller.
namespace game {

void InstallInGameUi();

}  // namespace game
