// The interface's parts as prefabs name them, with the fields designers set.
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/install.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace rd {

namespace {

void ReadGraphic(Graphic& g, FieldReader& f) { f.Color("color", &g.color).Bool("raycastTarget", &g.raycastTarget); }

void ReadSelectable(Selectable& s, FieldReader& f) {
  f.Bool("interactable", &s.interactable)
      .Ref("targetGraphic", &s.targetGraphic)
      .Color("normalTint", &s.normalTint)
      .Color("pressedTint", &s.pressedTint)
      .Color("disabledTint", &s.disabledTint)
      .String("pressedSprite", &s.pressedSprite)
      .String("disabledSprite", &s.disabledSprite);
}

void RegisterLayout(ComponentRegistry& types) {
  types.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& f) {
    f.Vec2("referenceSize", &c.referenceSize)
        .Enum("match", &c.match, {{"height", CanvasMatch::kHeight}, {"width", CanvasMatch::kWidth}})
        .Int("sortOrder", &c.sortOrder);
  });
  types.Register<RectTransform>("RectTransform", [](RectTransform& r, FieldReader& f) {
    f.Vec2("anchorMin", &r.anchorMin)
        .Vec2("anchorMax", &r.anchorMax)
        .Vec2("pivot", &r.pivot)
        .Vec2("anchoredPosition", &r.anchoredPosition)
        .Vec2("sizeDelta", &r.sizeDelta);
  });
  types.Register<GridLayout>("GridLayout", [](GridLayout& g, FieldReader& f) {
    f.Vec2("cellSize", &g.cellSize).Vec2("spacing", &g.spacing).Vec2("padding", &g.padding).Int("columns", &g.columns, 0, 100);
  });
}

void RegisterGraphics(ComponentRegistry& types) {
  types.Register<Image>("Image", [](Image& i, FieldReader& f) {
    ReadGraphic(i, f);
    f.String("sprite", &i.sprite)
        .Enum("fill", &i.fill, {{"simple", ImageFill::kSimple}, {"radial360", ImageFill::kRadial360}})
        .Float("fillAmount", &i.fillAmount, 0, 1)
        .Float("fillStartDegrees", &i.fillStartDegrees)
        .Bool("fillClockwise", &i.fillClockwise)
        .Float("cornerRadius", &i.cornerRadius, 0, 10000)
        .Float("outlineWidth", &i.outlineWidth, 0, 1000)
        .Color("outlineColor", &i.outlineColor);
  });
  types.Register<Label>("Label", [](Label& l, FieldReader& f) {
    ReadGraphic(l, f);
    f.String("text", &l.text)
        .Int("size", &l.style.size, 1, 1000)
        .Enum("align", &l.style.align, {{"left", HAlign::kLeft}, {"center", HAlign::kCenter}, {"right", HAlign::kRight}})
        .Enum("valign", &l.style.valign, {{"top", VAlign::kTop}, {"middle", VAlign::kMiddle}, {"bottom", VAlign::kBottom}})
        .Bool("bold", &l.style.bold)
        .Bool("markup", &l.style.markup)
        .Bool("wrap", &l.style.wrap)
        .Float("minFit", &l.minFit, 0.1f, 1);
  });
}

void RegisterWidgets(ComponentRegistry& types) {
  types.Register<Button>("Button", [](Button& b, FieldReader& f) {
    ReadSelectable(b, f);
    f.String("clickSound", &b.clickSound);
  });
  types.Register<Toggle>("Toggle", [](Toggle& t, FieldReader& f) {
    ReadSelectable(t, f);
    bool on = t.isOn();
    f.Ref("checkmark", &t.checkmark).String("clickSound", &t.clickSound).Bool("isOn", &on);
    t.SetIsOn(on, false);
  });
  types.Register<Slider>("Slider", [](Slider& s, FieldReader& f) {
    ReadSelectable(s, f);
    float value = s.value();
    f.Float("minValue", &s.minValue)
        .Float("maxValue", &s.maxValue)
        .Bool("wholeNumbers", &s.wholeNumbers)
        .Float("value", &value)
        .Ref("fillRect", &s.fillRect)
        .Ref("handleRect", &s.handleRect);
    s.SetValue(value, false);
  });
  types.Register<RectMask>("RectMask", [](RectMask& m, FieldReader& f) { f.Float("padding", &m.padding, 0, 1000); });
  types.Register<ScrollView>("ScrollView", [](ScrollView& s, FieldReader& f) {
    f.Ref("content", &s.content)
        .Bool("horizontal", &s.horizontal)
        .Bool("vertical", &s.vertical)
        .Float("dragThreshold", &s.dragThreshold, 0, 1000)
        .Bool("inertia", &s.inertia)
        .Float("decelerationRate", &s.decelerationRate, 0, 1);
  });
  types.Register<Popup>("Popup", [](Popup& p, FieldReader& f) {
    f.Bool("closeOnBackdrop", &p.closeOnBackdrop).Color("backdropColor", &p.backdropColor);
  });
}

}  // namespace

void RegisterUiTypes() {
  ComponentRegistry& types = ComponentRegistry::Global();
  RegisterLayout(types);
  RegisterGraphics(types);
  RegisterWidgets(types);
}

}  // namespace rd
