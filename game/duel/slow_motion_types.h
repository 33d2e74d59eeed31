#pragma once
// The fight scene's pacing pieces for its data: slow motion (TimerManager) and the curtains.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterSlowMotionTypes(rd::ComponentRegistry& types);

}  // namespace game
