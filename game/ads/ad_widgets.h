#pragma once
// Small builders for the ad screens' interface pieces (boxes, texts, round buttons), laid out in
// reference pixels by their centre.
#include <string>

#include "engine/core/math.h"
#include "engine/render/text_style.h"

namespace rd {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace rd

namespace game::ad_widgets {

inline constexpr rd::Color kInk = rd::Color::Rgb(0x101418);
inline constexpr rd::Color kGold = rd::Color::Rgb(0xffc93c);

// A child of `parent` whose centre sits `position` away from the anchor point.
rd::GameObject* Node(rd::GameObject& parent, const char* name, rd::Vec2 anchor, rd::Vec2 position, rd::Vec2 size);
// A filled box on `o`, with rounded corners and an ink outline when `outline` > 0.
rd::Image* Box(rd::GameObject& o, rd::Color color, float radius, float outline = 0);
// A text filling `o`, on a child of its own.
rd::Label* Text(rd::GameObject& o, const std::string& text, int size, rd::Color color,
                rd::HAlign align = rd::HAlign::kCenter, bool bold = true);
// A pill or round button with a centred caption.
rd::Button* PillButton(rd::GameObject& parent, const char* name, rd::Vec2 anchor, rd::Vec2 position, rd::Vec2 size,
                       rd::Color color, const std::string& caption, int captionSize, rd::Color captionColor);

}  // namespace game::ad_widgets
