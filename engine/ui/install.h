#pragma once
// The interface module's start-up calls. rd::InstallPresentation (engine/app/platform.h) is the
// whole presentation: drawing, audio, the input pump and the interface system.

namespace rd {

class ComponentRegistry;

// The canvas, layout and widget parts as prefabs name them. Run once per registry: at start-up
// for the global one.
void RegisterUiTypes(ComponentRegistry& types);

}  // namespace rd
