// The world pages: each world's backdrop, the dotted path through its ten levels, the level
// buttons with their looks, stars and boss portraits, the lock of a world not reached yet, and
// the sliding between pages.
#include <algorithm>
#include <cmath>

#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/menus/menu_popup.h"
#include "game/modes/story/story_rules.h"
#include "game/modes/story/story_store.h"
#include "game/modes/story/story_swipe.h"
#include "game/modes/story/ui_story_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

constexpr float kDotSpacing = 34;  // reference pixels between the path's dots
const rd::Color kGreyed{0.45f, 0.45f, 0.5f, 1};
const rd::Color kCompletedInk{0.48f, 0.32f, 0, 1};  // the number on a gold, completed level
const rd::Color kOpenFace{0.23f, 0.56f, 0.94f, 1};
const rd::Color kAheadFace{0.49f, 0.54f, 0.64f, 1};  // a level beyond the frontier

rd::RectTransform* RectOf(rd::GameObject* o) { return o ? o->GetComponent<rd::RectTransform>() : nullptr; }

void SetActive(rd::GameObject* root, const char* path, bool shown) {
  if (rd::GameObject* o = root ? root->Find(path) : nullptr) o->SetActive(shown);
}

rd::Image* ImageAt(rd::GameObject* root, const char* path) {
  rd::GameObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<rd::Image>() : nullptr;
}

void SetLabel(rd::GameObject* root, const char* path, const std::string& text) {
  rd::GameObject* o = root ? root->Find(path) : nullptr;
  if (auto* label = o ? o->GetComponent<rd::Label>() : nullptr) label->text = text;
}

// A point of the smooth curve through the levels (Catmull-Rom between p1 and p2).
rd::Vec2 CurvePoint(rd::Vec2 p0, rd::Vec2 p1, rd::Vec2 p2, rd::Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

rd::GameObject* UIStoryManager::LevelButton(int world, int level) const {
  if (world < 0 || world >= static_cast<int>(pages_.size())) return nullptr;
  const Page& page = pages_[world];
  return level >= 0 && level < static_cast<int>(page.levels.size()) ? page.levels[level] : nullptr;
}

// A page covers the screen: its backdrop, keeping its shape, grows until it reaches every edge.
void UIStoryManager::FitPage(rd::GameObject* root, int page) {
  if (rd::RectTransform* rect = RectOf(root)) {
    rect->anchoredPosition.x = pageStride_ * static_cast<float>(page);
    rect->sizeDelta = {pageStride_, pageHeight_};
  }
  if (rd::RectTransform* backdrop = RectOf(root->Find("Backdrop"))) {
    rd::Vec2 size = backdrop->sizeDelta * (pageHeight_ / backdrop->sizeDelta.y);
    backdrop->sizeDelta = size.x < pageStride_ ? size * (pageStride_ / size.x) : size;
  }
}

float UIStoryManager::PagePosition(int page) const {
  return content_->listXPositionContent[page] * pageStride_ / pageWidth;
}

// The canvas learns the window's shape at its first layout, which may not have run yet. A screen
// narrower than a page (a tablet) keeps the page's width and grows taller instead. True when the
// pages' size changed.
bool UIStoryManager::MeasurePages() {
  rd::Canvas* canvas = gameObject().GetComponent<rd::Canvas>();
  rd::Input* input = rd::Input::Of(world());
  if (!canvas || !input || input->windowSize() == measuredWindow_) return false;
  measuredWindow_ = input->windowSize();
  canvas->SetPixelSize(measuredWindow_);
  canvas->match = rd::CanvasMatch::kHeight;
  if (canvas->size().x < pageWidth) canvas->match = rd::CanvasMatch::kWidth;
  pageStride_ = std::max(pageWidth, canvas->size().x);
  pageHeight_ = std::max(canvas->referenceSize.y, canvas->size().y);
  return true;
}

// A window resized (or made full screen) re-fits the pages and shows the same page.
void UIStoryManager::RefitPages() {
  if (!content_ || !MeasurePages()) return;
  for (int w = 0; w < static_cast<int>(pages_.size()); ++w)
    if (pages_[w].root) FitPage(pages_[w].root, w);
  if (rd::GameObject* soon = worldMapComingSoon.live()) FitPage(soon, static_cast<int>(pages_.size()));
  if (rd::RectTransform* rect = RectOf(contentMap.live())) {
    world().tweens().KillAll(rect);
    rect->anchoredPosition.x = PagePosition(indexMapSelect_);
  }
}

void UIStoryManager::BuildPages() {
  MeasurePages();
  pages_.assign(content_->worlds.size(), {});
  for (int w = 0; w < static_cast<int>(pages_.size()); ++w) BuildPage(w);
  if (rd::GameObject* soon = worldMapComingSoon.live()) FitPage(soon, static_cast<int>(pages_.size()));
  if (StorySwipe* swipe = swipeArea.live() ? swipeArea->GetComponent<StorySwipe>() : nullptr)
    swipe->onSwipe = [this](float travel) { OnSwipe(travel); };
}

void UIStoryManager::BuildPage(int w) {
  Page& page = pages_[w];
  page.root = pagePrefab.Instantiate(world(), contentMap.live());
  if (!page.root) return;
  page.root->name = "World" + std::to_string(w + 1);
  const StoryWorld& data = content_->worlds[w];
  FitPage(page.root, w);
  if (rd::Image* backdrop = ImageAt(page.root, "Backdrop")) backdrop->sprite = data.backdrop;
  SetLabel(page.root, "WorldName/Text", ResourceManager::GetString(data.worldName));
  SetLabel(page.root, "WorldName/Number", ResourceManager::GetString("story_world_number", w + 1));
  // A world opens when the frontier reaches it.
  SetActive(page.root, "Lock", w > 0 && w > record().curWorldMap);
  rd::GameObject* holder = page.root->Find("Levels");
  for (int i = 0; i < kLevelsPerWorld; ++i) {
    rd::GameObject* level = levelPrefab.Instantiate(world(), holder ? holder : page.root);
    page.levels.push_back(level);
    if (!level) continue;
    level->name = "Level" + std::to_string(i + 1);
    if (rd::RectTransform* rect = RectOf(level)) rect->anchoredPosition = content_->levelPositions[i];
    hud::OnClick(level->GetComponent<rd::Button>(), this, [this, w, i] {
      hud::Click();
      SelectLevel(w, i);
    });
    ShowLevel(w, i);
  }
  BuildPath(w, page);
}

// Dots along a smooth curve from level to level: gold up to the frontier, the world's own colour
// beyond it.
void UIStoryManager::BuildPath(int w, Page& page) {
  rd::GameObject* holder = page.root->Find("Path");
  if (!holder || !pathDotPrefab) return;
  const auto& p = content_->levelPositions;
  int frontier = record().FrontierIndex(kLevelsPerWorld);
  int last = static_cast<int>(p.size()) - 1;
  for (int i = 0; i < last; ++i) {
    rd::Vec2 a = p[std::max(i - 1, 0)], b = p[i], c = p[i + 1], d = p[std::min(i + 2, last)];
    float length = std::hypot(c.x - b.x, c.y - b.y);
    int dots = std::max(2, static_cast<int>(length / kDotSpacing));
    bool walked = i + 1 + w * kLevelsPerWorld <= frontier;
    for (int k = 1; k < dots; ++k) {
      rd::GameObject* dot = pathDotPrefab.Instantiate(world(), holder);
      if (!dot) return;
      if (rd::RectTransform* rect = RectOf(dot)) rect->anchoredPosition = CurvePoint(a, b, c, d, float(k) / dots);
      if (auto* image = dot->GetComponent<rd::Image>()) image->color = walked ? rd::Color{1, 0.83f, 0.3f, 1} : content_->worlds[w].pathColor;
    }
  }
}

void UIStoryManager::ShowLevel(int w, int i) {
  rd::GameObject* level = LevelButton(w, i);
  if (!level) return;
  int stars = record().Stars(w, i);
  bool finished = StoryStore::StoryFinished(rd::Services::Of(world()).prefs());
  bool reachable = finished || i + w * kLevelsPerWorld <= record().FrontierIndex(kLevelsPerWorld);
  SetActive(level, "Open", stars < kMaxStars);
  SetActive(level, "Completed", stars >= kMaxStars);
  SetActive(level, "Selected", w == selectedWorld_ && i == selectedLevel_);
  if (rd::Image* face = ImageAt(level, "Open/Face")) face->color = reachable ? kOpenFace : kAheadFace;
  SetLabel(level, "Number", std::to_string(w * kLevelsPerWorld + i + 1));
  if (rd::GameObject* number = level->Find("Number"))
    if (auto* label = number->GetComponent<rd::Label>()) label->color = stars >= kMaxStars ? kCompletedInk : rd::Color{1, 1, 1, 1};
  for (int j = 0; j < kMaxStars; ++j) {
    std::string path = "Stars/Star" + std::to_string(j);
    if (rd::Image* star = ImageAt(level, path.c_str())) star->sprite = j < stars ? activeStar : inactiveStar;
  }
  const std::string& id = content_->worlds[w].listIDEnemies[i];
  SetLabel(level, "Name/Text", CharacterDisplayName(id, id));
  SetActive(level, "Boss", IsBossLevel(i));
  if (rd::Image* portrait = IsBossLevel(i) ? ImageAt(level, "Boss/Portrait") : nullptr) {
    Manager* m = Manager::Existing();
    std::optional<std::string> greyed = m && stars >= kMaxStars ? m->GetAvatarSprite(id + "_disable") : std::nullopt;
    std::optional<std::string> sprite = m ? m->GetAvatarSprite(id) : std::nullopt;
    if (greyed) portrait->sprite = *greyed;
    else if (sprite) portrait->sprite = *sprite;
    // Without a greyed picture of its own, a beaten boss is shown greyed by its tint.
    portrait->color = stars >= kMaxStars && !greyed ? kGreyed : rd::Color{1, 1, 1, 1};
  }
  if (w == selectedWorld_ && i == selectedLevel_ && handFocus.live()) {
    handFocus->SetParent(level, false);
    handRestY_ = IsBossLevel(i) ? -262.f : -118.f;
    if (rd::RectTransform* hand = RectOf(handFocus.live())) hand->anchoredPosition = {0, handRestY_};
    hud::SetShown(handFocus, true);
  }
}

// The pages follow the window's shape; the hand bobs over the selected level so the eye finds it.
void UIStoryManager::Update() {
  RefitPages();
  constexpr float kBobHeight = 12, kBobSpeed = 5;
  rd::RectTransform* hand = hud::Shown(handFocus) ? RectOf(handFocus.live()) : nullptr;
  if (hand) hand->anchoredPosition.y = handRestY_ - kBobHeight * std::fabs(std::sin(float(world().time().time) * kBobSpeed));
}

void UIStoryManager::OnSwipe(float travel) {
  if (!content_ || std::fabs(travel) < content_->distanceSwipe) return;
  ShowPage(travel > 0 ? indexMapSelect_ - 1 : indexMapSelect_ + 1);
}

void UIStoryManager::ShowPage(int page) {
  if (!content_) return;
  int pages = static_cast<int>(content_->worlds.size());
  if (page < 0 || page > pages) return;
  bool turning = page != indexMapSelect_;
  indexMapSelect_ = page;
  ShowWorldName();
  hud::SetShown(buttonPrevious, page > 0);
  hud::SetShown(buttonNext, page < pages);
  rd::RectTransform* rect = RectOf(contentMap.live());
  if (!rect) return;
  float target = PagePosition(page);
  world().tweens().KillAll(rect);
  if (!turning) {
    rect->anchoredPosition.x = target;
    return;
  }
  rd::TweenOptions options;
  options.ease = rd::Ease::kOutQuad;
  // The coming-soon page says so in its popup once it has slid in.
  if (page == pages)
    options.onComplete = [this] {
      if (MenuPopup* popup = popUpComingSoon.live() ? popUpComingSoon->GetComponent<MenuPopup>() : nullptr) popup->Open();
    };
  world().tweens().Float(rect, rect->anchoredPosition.x, target, content_->timeSwipe,
                         [rect](float x) { rect->anchoredPosition.x = x; }, options);
}

void UIStoryManager::ShowWorldName() {
  if (indexMapSelect_ < static_cast<int>(content_->worlds.size()))
    hud::SetText(textWorldName, ResourceManager::GetString(content_->worlds[indexMapSelect_].worldName));
  else
    hud::SetText(textWorldName, ResourceManager::GetString("story_coming_soon_title"));
}

}  // namespace game
