#pragma once
// Fills the main menu's slots for the reward screens it opens or asks: the seven-day login's day
// count and claimed check, and the shop's refresh when it opens.
namespace game {

void InstallRewardHooks();

}  // namespace game
