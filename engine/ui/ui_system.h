#pragma once
// The interface system: once a frame, after the input pump, it lays the canvases out for the
// window, hands the frame's fingers to the widgets they pressed, and after the world is drawn
// draws every canvas in sort order.
//
// A press goes to the topmost raycast target under it (later siblings are on top, higher canvas
// orders above lower ones), or rather to the nearest widget at or above that object which accepts
// it; a target with no widget above it swallows the press. The widget then follows that finger to
// its release, unless the finger travels past an enclosing scroll view's drag threshold, which
// takes the drag over.
#include <map>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/input/touch.h"
#include "engine/ui/pointer_target.h"

namespace rd {

class Canvas;
class Component;
class GameObject;
class Painter;
class World;

class UiSystem : public System {
 public:
  explicit UiSystem(World& world);
  static UiSystem* Of(World& world);

  int order() const override { return -40; }  // after the input pump (-50)
  void BeginFrame() override;
  void Render() override;

  // Where the interface draws; null (tests, before a window exists) draws nothing.
  void SetPainter(Painter* painter) { painter_ = painter; }

  // Sizes every canvas for the window and arranges the grids.
  void Layout();
  // Canvases on active objects, lowest sort order first (equal orders: older first).
  std::vector<Canvas*> SortedCanvases() const;
  // The topmost raycast target under a window pixel, or null.
  GameObject* Raycast(Vec2 pixel) const;
  // Whether the interface took this finger (it went down on a raycast target and is still down,
  // or was lifted this frame), so game code reading the same finger can leave it alone.
  bool OwnsTouch(int touchId) const { return owned_.count(touchId) > 0; }
  // The window pixel at the centre of an interface object (false when it is not on a canvas).
  bool CenterPixel(const GameObject& object, Vec2* pixel) const;

 private:
  struct Capture {
    Handle<Component> target;
    bool dragging = false;
  };
  void Press(const Touch& t);
  void Follow(const Touch& t, Capture& capture);
  PointerEvent EventFor(const Touch& t, const Component& target, GameObject* hit = nullptr) const;
  void Draw(Painter& painter, GameObject& object);

  World& world_;
  Painter* painter_ = nullptr;
  std::map<int, Capture> captures_;  // by finger
  std::set<int> owned_;               // fingers the interface took (see OwnsTouch)
};

// The widget a press on this object goes to (see UiSystem), or null.
Component* PointerTargetFor(GameObject* hit);
PointerTarget* AsPointerTarget(Component* c);

}  // namespace rd
