#pragma once
// The part every pressable widget shares: the interactable switch and the looks of its states
// (normal, pressed, disabled) shown on a target graphic by tint and, for images, sprite swap.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"

namespace rd {

class FieldReader;

class Selectable : public Behaviour, public PointerTarget {
 public:
  static void Fields(Selectable& s, FieldReader& f);

  bool interactable = true;
  Handle<Graphic> targetGraphic;  // unset: the graphic on this object
  Color normalTint{1, 1, 1, 1};
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};
  std::string pressedSprite;
  std::string disabledSprite;

  bool pressed() const { return pressed_; }
  // Visible in the hierarchy and interactable: what a script may press.
  bool usable() const { return interactable && isActiveAndEnabled(); }

  bool AcceptsPointer() const override { return usable(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerCancel() override;
  void LateUpdate() override { ApplyLook(); }

 protected:
  // A press released over the widget.
  virtual void OnClicked() {}
  bool Inside(const PointerEvent& e) const;
  void ApplyLook();

 private:
  Graphic* graphic() const;
  bool pressed_ = false;
  bool over_ = false;  // the pressing finger is still over the widget
};

}  // namespace rd
