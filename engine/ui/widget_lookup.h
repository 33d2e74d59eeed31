#pragma once
// Finding interface objects by name the way a player sees them, for scripts and tests.
#include <string>

namespace rd {

class GameObject;
class World;

// The active object of that name that is on a canvas and shows a non-empty part of it; else null
// and the reason in *error.
GameObject* FindVisibleWidget(World& world, const std::string& name, std::string* error);
// Visible (as above) and, if it is a button, toggle or slider, interactable and not covered by
// anything that would take a press at its centre. False with the reason in *error.
bool CheckWidgetUsable(World& world, const std::string& name, std::string* error);

}  // namespace rd
