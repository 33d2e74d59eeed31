#pragma once
// A dialog over the screen: it fills its canvas with a dimming backdrop that swallows every
// press outside its content, so nothing underneath reacts while it is open. A tap on the backdrop
// closes it when closeOnBackdrop is set. Open and Close switch the object on and off.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_event.h"

namespace rd {

class FieldReader;

class Popup : public Behaviour, public PointerTarget {
 public:
  static void Fields(Popup& p, FieldReader& f);

  bool closeOnBackdrop = false;
  Color backdropColor{0, 0, 0, 0.6f};
  UiEvent<> onClosed;

  void Open();
  void Close();
  bool isOpen() const { return gameObject().activeSelf(); }

  // Makes sure the object fills its canvas and has its backdrop.
  void Awake() override;
  void OnPointerDown(const PointerEvent& e) override { onBackdrop_ = e.hit == &gameObject(); }
  void OnPointerUp(const PointerEvent& e) override;

 private:
  bool onBackdrop_ = false;  // the press landed on the backdrop, not on a bare part of the content
};

// A popup object under parent (a canvas or any interface object), closed; add its content as
// children.
Popup* CreatePopup(GameObject& parent, const std::string& name);

}  // namespace rd
