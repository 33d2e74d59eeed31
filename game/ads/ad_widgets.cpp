/*
 * Assembles interface pieces from engine components, with Node as the base that places an object
 * and Box and Text adding the look. PillButton chains all three and puts the Button on the same
 * object as the box.
 */
#include "game/ads/ad_widgets.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game::ad_widgets {

rd::GameObject* Node(rd::GameObject& parent, const char* name, rd::Vec2 anchor, rd::Vec2 position, rd::Vec2 size) {
  rd::GameObject* o = parent.world().CreateObject(name, &parent);
  // The pivot {0.5, 0.5} makes `position` refer to the centre. A 480 wide node at x = -300 spans
  // -540 to -60 from its anchor.
  o->AddComponent<rd::RectTransform>()->SetFixed(anchor, {0.5f, 0.5f}, position, size);
  return o;
}

rd::Image* Box(rd::GameObject& o, rd::Color color, float radius, float outline) {
  auto* image = o.AddComponent<rd::Image>();
  image->color = color;
  image->cornerRadius = radius;
  image->outlineWidth = outline;
  image->outlineColor = kInk;
  return image;
}

rd::Label* Text(rd::GameObject& o, const std::string& text, int size, rd::Color color, rd::HAlign align, bool bold) {
  // The label gets its own stretched child, named after the parent, so `o` can carry an image as
  // well.
  rd::GameObject* t = o.world().CreateObject(o.name + "Text", &o);
  t->AddComponent<rd::RectTransform>()->Stretch();
  auto* label = t->AddComponent<rd::Label>();
  label->text = text;
  label->color = color;
  label->style.size = size;
  label->style.align = align;
  label->style.bold = bold;
  label->style.wrap = true;
  return label;
}

rd::Button* PillButton(rd::GameObject& parent, const char* name, rd::Vec2 anchor, rd::Vec2 position, rd::Vec2 size,
                       rd::Color color, const std::string& caption, int captionSize, rd::Color captionColor) {
  rd::GameObject* o = Node(parent, name, anchor, position, size);
  // Half the shorter side rounds the ends fully: 480 x 130 gives a radius of 65, and a square size
  // gives a circle.
  Box(*o, color, std::min(size.x, size.y) * 0.5f, 5);
  Text(*o, caption, captionSize, captionColor);
  return o->AddComponent<rd::Button>();
}

}  // namespace game::ad_widgets
