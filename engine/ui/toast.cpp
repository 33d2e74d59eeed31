/*
 * Keeps one toast per world on an overlay canvas: Show finds or builds it, Display sets the text
 * and the hiding time, and Update hides the panel once that time comes. The component sits on the
 * canvas object and only its child panel is switched off, so hiding the message does not
 * deactivate the toast itself.
 */
#include "engine/ui/toast.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"

namespace rd {

Toast& Toast::Of(World& world) {
  GameObject& canvas = OverlayCanvas(world, kToastOrder);
  if (auto* t = canvas.GetComponent<Toast>()) return *t;
  auto* toast = canvas.AddComponent<Toast>();
  toast->panel_ = world.CreateObject("Toast", &canvas);
  // Above a phone screen's bottom row of buttons (the menu's modes), whose labels it would hide.
  toast->panel_->AddComponent<RectTransform>()->SetFixed({0.5f, 1}, {0.5f, 1}, {0, -270}, {900, 96});
  auto* back = toast->panel_->AddComponent<Image>();
  back->color = Color{0.1f, 0.1f, 0.12f, 0.88f};
  back->cornerRadius = 48;
  back->raycastTarget = false;
  GameObject* text = world.CreateObject("ToastText", toast->panel_);
  text->AddComponent<RectTransform>()->Stretch();
  toast->label_ = text->AddComponent<Label>();
  toast->label_->style.size = 38;
  toast->label_->style.wrap = true;
  toast->panel_->SetActive(false);
  return *toast;
}

void Toast::Show(World& world, const std::string& text) { Of(world).Display(text); }

void Toast::Display(const std::string& text) {
  label_->text = text;
  // Each message restarts the wait: one shown at 10 s and replaced at 11 s hides at 13 s.
  hideAt_ = world().time().unscaledTime + kToastSeconds;
  panel_->SetActive(true);
}

bool Toast::showing() const { return panel_ && panel_->activeSelf(); }
// The label keeps its last text after hiding, hence the check.
std::string Toast::text() const { return showing() ? label_->text : std::string(); }

void Toast::Update() {
  if (showing() && world().time().unscaledTime >= hideAt_) panel_->SetActive(false);
}

}  // namespace rd
