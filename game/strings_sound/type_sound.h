#pragma once
// Which click and which background music a screen asks the sound front for.

namespace game {

enum class TypeSoundClick { Button = 0, Back = 1, ButtonWeapon = 2, ButtonCharacter = 3 };

enum class TypeSoundBG { Menu = 0, Gameplay = 1, SlotMachine = 2 };

}  // namespace game
