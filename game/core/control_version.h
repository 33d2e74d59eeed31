#pragma once
// The control scheme: one stick with gestures, or a stick plus attack and jump buttons.
namespace game {

enum class ControlVersion : int { OneHand = 0, TwoHand = 1 };

}  // namespace game
