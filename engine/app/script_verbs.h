#pragma once
// The script commands that drive the presentation: fingers and keys (through the input pump,
// like real events), widgets by name, screenshots. A scripted run may also open the interface
// test screen, the scene "UiTest".
namespace rd {

class ScriptRunner;
class World;

// tap X Y, down|move|up FINGER X Y (fractions of the window from its top left; finger 0 is the
// mouse), key|keydown|keyup NAME (SDL key names), tap-widget NAME, expect-widget NAME,
// expect-no-widget NAME, expect-text NAME TEXT, screenshot NAME; and the verbs of the app's life
// below.
void RegisterScriptVerbs(ScriptRunner& runner, World& world);

// advance-clock S (moves the wall clock on by S seconds, back when negative), log-clock (prints
// the wall clock's local time as a JSON line), app-pause and
// app-resume (the phone sending the game to the background and back, as the system tells it).
void RegisterAppScriptVerbs(ScriptRunner& runner);

}  // namespace rd
