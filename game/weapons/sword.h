#pragma once
// The default weapon: the charged dash blade exactly as the dash describes it.
#include "game/weapons/dash_blade.h"

namespace game {

class Sword final : public DashBlade {};

}  // namespace game
