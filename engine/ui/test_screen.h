#pragma once
// "UiTest": a screen of every widget and text in several scripts, for automated runs and for
// looking at the interface's drawing. Pressing "TestButton" prints "ui-test: clicked" and reveals
// "ClickedBadge".
namespace rd {

class World;

void RegisterUiTestScene(World& world);

}  // namespace rd
