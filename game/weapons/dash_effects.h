#pragma once
// Shows or hides a blade's effect object; a shown one restarts its particles, so a trail or a
// spray starts afresh at every dash instead of only the first time the object woke.
#include "engine/core/object.h"

namespace rd {
class GameObject;
}

namespace game {

void ShowEffect(const rd::Handle<rd::GameObject>& effect, bool shown);

}  // namespace game
