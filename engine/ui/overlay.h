#pragma once
// Interface layers above every scene: canvases on objects that survive scene loads, drawn after
// the scenes' own canvases (which use sort orders below kOverlayOrder).
#include <string>

namespace rd {

class GameObject;
class World;

constexpr int kOverlayOrder = 1000;
constexpr int kToastOrder = 2000;

// The persistent canvas of that sort order, made on first use.
GameObject& OverlayCanvas(World& world, int sortOrder = kOverlayOrder);
// A full-screen overlay on the overlay canvas: it swallows every press that reaches it, so the
// scene below is out of reach while it shows. Content goes under it as children.
GameObject& CreateOverlay(World& world, const std::string& name);

}  // namespace rd
