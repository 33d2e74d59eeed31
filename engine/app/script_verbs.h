#pragma once
// The script commands that drive the presentation: fingers and keys (through the input pump,
// like real events), widgets by name, screenshots. A scripted run may also open the interface
// test screen, the scene "UiTest".
namespace rd {

class ScriptRunner;
class World;

// tap X Y, down|move|up FINGER X Y (fractions of the window from its top left; finger 0 is the
// mouse), key|keydown|keyup NAME (SDL key names), tap-widget NAME, expect-widget NAME,
// screenshot NAME.
void RegisterScriptVerbs(ScriptRunner& runner, World& world);

}  // namespace rd
