/*
 * Builds the start-up picture as one small object tree: a canvas root, a stretched background
 * under it, and the texts and spinner as children of that background. Part places a box around the
 * parent's centre, and Text puts a styled label on such a box. No pointer is kept or returned, so
 * the objects belong to the world alone.
 */
#include "game/menus/boot_screen.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/loading_anim_art.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

constexpr int kBelowOverlays = 5;  // the opening ad and the loading screens draw above it

// Offsets count from the parent's centre with y growing downwards, so the title's -120 lies above
// it.
rd::GameObject* Part(rd::GameObject& parent, const char* name, rd::Vec2 offset, rd::Vec2 size) {
  rd::GameObject* o = parent.world().CreateObject(name, &parent);
  o->AddComponent<rd::RectTransform>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
  return o;
}

rd::Label* Text(rd::GameObject& parent, const char* name, rd::Vec2 offset, rd::Vec2 size, int fontSize, rd::Color color,
                const std::string& text) {
  auto* label = Part(parent, name, offset, size)->AddComponent<rd::Label>();
  label->text = text;
  label->color = color;
  label->style.size = fontSize;
  label->style.bold = true;
  // Resource strings are shown literally, with no character read as a tag.
  label->style.markup = false;
  return label;
}

}  // namespace

void BuildBootScreen(rd::World& world) {
  rd::GameObject* root = world.CreateObject("BootScreen");
  root->AddComponent<rd::Canvas>()->sortOrder = kBelowOverlays;
  rd::GameObject* back = world.CreateObject("Background", root);
  back->AddComponent<rd::RectTransform>()->Stretch();
  auto* fill = back->AddComponent<rd::Image>();
  fill->color = rd::Color::Rgb(0x141b2b);
  fill->raycastTarget = false;
  std::string title = ResourceManager::GetString("app_name");
  // Same text and size as the title, shifted 8 right and 8 down (-112 against -120), and created
  // first so the title lies over it.
  Text(*back, "TitleShadow", {8, -112}, {1400, 220}, 190, rd::Color{0, 0, 0, 0.5f}, title);
  Text(*back, "Title", {0, -120}, {1400, 220}, 190, rd::Color::Rgb(0xffc83d), title);
  Text(*back, "Tagline", {0, 30}, {1400, 80}, 48, rd::Color::Rgb(0xc8d0e0), ResourceManager::GetString("ad_house_tagline"));
  auto* spinner = Part(*back, "Spinner", {0, 250}, {90, 90})->AddComponent<LoadingSpinner>();
  spinner->color = rd::Color{1, 1, 1, 0.9f};
  spinner->raycastTarget = false;
}

}  // namespace game
