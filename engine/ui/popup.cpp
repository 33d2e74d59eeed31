/*
 * Runs a dialog by switching its object on and off, with a backdrop Image that catches presses. A
 * press records whether it landed on the popup's own object, and the release acts on that record,
 * so a press begun on a child does not close it.
 */
#include "engine/ui/popup.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace rd {

void Popup::Awake() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) {
    rt = gameObject().AddComponent<RectTransform>();
    rt->Stretch();
  }
  auto* backdrop = gameObject().GetComponent<Image>();
  if (!backdrop) {
    backdrop = gameObject().AddComponent<Image>();
    backdrop->color = backdropColor;
  }
  // Set on an Image that was already there too, since the backdrop has to receive presses to block
  // them.
  backdrop->raycastTarget = true;
}

void Popup::Open() { gameObject().SetActive(true); }

void Popup::Close() {
  // Closing twice fires onClosed once. The object is already off when listeners run, so they see
  // isOpen() as false and may open it again.
  if (!isOpen()) return;
  gameObject().SetActive(false);
  onClosed.Invoke();
}

void Popup::OnPointerUp(const PointerEvent&) {
  if (closeOnBackdrop && onBackdrop_) Close();
  onBackdrop_ = false;
}

Popup* CreatePopup(GameObject& parent, const std::string& name) {
  GameObject* o = parent.world().CreateObject(name, &parent);
  o->AddComponent<RectTransform>()->Stretch();
  auto* popup = o->AddComponent<Popup>();
  o->SetActive(false);
  return popup;
}

void Popup::Fields(Popup& p, FieldReader& f) {
  f.Bool("closeOnBackdrop", &p.closeOnBackdrop).Color("backdropColor", &p.backdropColor);
}

}  // namespace rd
