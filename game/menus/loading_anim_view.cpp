/*
 * Builds the object tree of one overlay and returns pointers to the parts its caller fills in or
 * animates. Most parts sit at fixed offsets from the centre, while the two coloured halves stretch
 * with the screen. The online variant adds the two player sides, a status line and a back button;
 * those pointers are not filled for the plain one. The animator captures the finished look last,
 * and the root is left inactive until a start call.
 */
#include "game/menus/loading_anim_view.h"

#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/text_loading.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

const rd::Color kNight = rd::Color::Rgb(0x0d1220);
const rd::Color kBlue = rd::Color::Rgb(0x3d7bff);
const rd::Color kRed = rd::Color::Rgb(0xff4d4d);
const rd::Color kGold = rd::Color::Rgb(0xffc83d);
const rd::Color kMist = rd::Color::Rgb(0xc8d0e0);

// Everything sits in a 1080 x 810 box around the centre: a 4:3 screen enlarges the overlay by 4/3
// (see LoadingAnim::FitScreen), and what lies outside that box would then be cut off.
constexpr float kFighterX = 330;
// Offsets grow downwards from the centre. The first tip line is 40 high around 378, so it ends at
// 398, just inside the box's half height of 405.
constexpr float kNameY = 228, kStatusY = 282, kDotsY = 335, kTipY = 378;

rd::GameObject* Part(rd::GameObject& parent, const std::string& name, rd::Vec2 offset, rd::Vec2 size) {
  rd::GameObject* o = parent.world().CreateObject(name, &parent);
  o->AddComponent<rd::RectTransform>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
  return o;
}

rd::Label* Text(rd::GameObject& parent, const std::string& name, rd::Vec2 offset, rd::Vec2 size, int fontSize,
                rd::Color color, const std::string& text, bool bold = true) {
  auto* label = Part(parent, name, offset, size)->AddComponent<rd::Label>();
  label->text = text;
  label->color = color;
  label->style.size = fontSize;
  label->style.bold = bold;
  return label;
}

void Half(rd::GameObject& root, const std::string& name, float from, float to, rd::Color color) {
  rd::GameObject* o = root.world().CreateObject(name, &root);
  auto* rt = o->AddComponent<rd::RectTransform>();
  rt->Stretch();
  // Stretch has filled the parent; these anchors then narrow the image to its share of the width,
  // 0 to 0.5 for the left half.
  rt->anchorMin = {from, 0};
  rt->anchorMax = {to, 1};
  auto* image = o->AddComponent<rd::Image>();
  image->color = color;
  image->raycastTarget = false;
}

void Title(rd::GameObject& root) {
  constexpr rd::Vec2 kAt{0, -322}, kSize{1000, 150};
  // The shadow text carries no colour tag, which would turn part of the shadow gold as well.
  Text(root, "TitleShadow", kAt + rd::Vec2{7, 7}, kSize, 120, rd::Color{0, 0, 0, 0.55f}, "ragduel")->style.markup = false;
  Text(root, "Title", kAt, kSize, 120, rd::Color{1, 1, 1, 1}, "rag<color=#ffc83d>duel</color>");
}

LoadingFighter* Fighter(rd::GameObject& root, const std::string& name, float x, rd::Color color, bool facingLeft) {
  auto* f = Part(root, name, {x, 40}, {260, 360})->AddComponent<LoadingFighter>();
  f->color = color;
  f->facingLeft = facingLeft;
  f->raycastTarget = false;
  return f;
}

void Spinner(rd::GameObject& root) {
  Part(root, "Spinner", {-150, kDotsY}, {60, 60})->AddComponent<LoadingSpinner>()->color = rd::Color{1, 1, 1, 0.9f};
  rd::Label* dots = Text(root, "TextLoading", {60, kDotsY}, {320, 60}, 40, rd::Color{1, 1, 1, 1}, "");
  // Left alignment keeps the start of the line in place whatever length of text the label gets.
  dots->style.align = rd::HAlign::kLeft;
  dots->gameObject().AddComponent<TextLoading>();
}

LoadingSide Side(rd::GameObject& root, const std::string& prefix, float x, rd::Color color) {
  LoadingSide side;
  side.avatar = Part(root, "avatar" + prefix, {x, -195}, {100, 100})->AddComponent<rd::Image>();
  side.avatar->color = color;
  side.avatar->cornerRadius = 20;
  side.avatar->outlineWidth = 5;
  side.avatar->outlineColor = rd::Color{1, 1, 1, 1};
  // The portrait must share the avatar's object, because it looks there for the image and steps
  // aside once that has a sprite.
  side.avatar->gameObject().AddComponent<LoadingPortrait>()->color = rd::Color{1, 1, 1, 0.9f};
  side.name = Text(root, "name" + prefix, {x + 25, kNameY}, {260, 50}, 32, rd::Color{1, 1, 1, 1}, "");
  side.flag = Part(root, "flag" + prefix, {x - 140, kNameY}, {54, 36})->AddComponent<rd::Image>();
  // Flags start hidden, and ShowLocalPlayer turns the local one on only for a logged-in player.
  side.flag->gameObject().SetActive(false);
  return side;
}

rd::Button* BackButton(rd::GameObject& root) {
  constexpr rd::Vec2 kSize{180, 76};
  // The button reaches from -530 to -350 across and up to -378, so it stays inside the 540 by 405
  // half box when a 4:3 screen enlarges the overlay.
  rd::GameObject* o = Part(root, "buttonBack", {-440, -340}, kSize);
  auto* image = o->AddComponent<rd::Image>();
  image->color = rd::Color::Rgb(0x27314d);
  image->cornerRadius = 18;
  image->outlineWidth = 4;
  image->outlineColor = kMist;
  auto* button = o->AddComponent<rd::Button>();
  // The label lets presses through to the button's own image.
  Text(*o, "Label", {}, kSize, 36, rd::Color{1, 1, 1, 1}, ResourceManager::GetString("back"))->raycastTarget = false;
  return button;
}

}  // namespace

LoadingView BuildLoadingOverlay(rd::World& world, const std::string& name, bool online) {
  LoadingView v;
  v.root = &rd::CreateOverlay(world, name);
  v.root->GetComponent<rd::Image>()->color = kNight;
  Half(*v.root, "BlueSide", 0, 0.5f, rd::Color::Rgb(0x1a3a7a, 0.6f));
  Half(*v.root, "RedSide", 0.5f, 1, rd::Color::Rgb(0x7a1a2a, 0.6f));
  Title(*v.root);
  Text(*v.root, "Versus", {0, 20}, {300, 140}, 100, kGold, ResourceManager::GetString("vs"));
  v.left = Fighter(*v.root, online ? "online_skinCharacter_Left" : "skinCharacter_Left", -kFighterX, kBlue, false);
  v.right = Fighter(*v.root, online ? "online_skinCharacter_Right" : "skinCharacter_Right", kFighterX, kRed, true);
  Spinner(*v.root);
  // A long translation wraps downwards from the first line's place, clear of the dots.
  v.tip = Text(*v.root, "Tip", {0, kTipY}, {1060, 40}, 28, kMist, "", false);
  v.tip->style.wrap = true;
  v.tip->style.valign = rd::VAlign::kTop;
  // The animator sits on the root because its fade covers the graphics of its own object and
  // everything below it.
  v.animator = v.root->AddComponent<LoadingAnimator>();
  v.animator->left.Reset(v.left);
  v.animator->right.Reset(v.right);
  if (online) {
    v.player1 = Side(*v.root, "Player1", -kFighterX, kBlue);
    v.player2 = Side(*v.root, "Player2", kFighterX, kRed);
    v.animator->statusSearching = ResourceManager::GetString("loading_searching");
    v.animator->statusFound = ResourceManager::GetString("loading_found");
    // The texts are set first because the label starts out with the searching one. On the plain
    // overlay the status handle stays empty and Play skips it.
    v.animator->status.Reset(Text(*v.root, "Status", {0, kStatusY}, {1000, 56}, 40, kGold, v.animator->statusSearching));
    v.back = BackButton(*v.root);
  }
  // Has to come after the last part is placed and coloured: a graphic added later would not be in
  // the stored look and would stay opaque through the fades.
  v.animator->CaptureLook();
  v.root->SetActive(false);
  return v;
}

}  // namespace game
