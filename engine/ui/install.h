#pragma once
// The interface module's start-up calls. rd::InstallPresentation (engine/app/platform.h) is the
// whole presentation: drawing, audio, the input pump and the interface system.

namespace rd {

class World;

// Makes the canvas, layout and widget parts nameable in prefabs.
void RegisterUiTypes();

}  // namespace rd
