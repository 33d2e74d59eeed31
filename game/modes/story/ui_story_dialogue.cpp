// A boss's line: the dialogue panel slides in with the boss's portrait and the sentence types
// itself out one character a frame. A new line stops the one still typing, so two never mix in
// the label.
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/modes/story/ui_story_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kSlideDistance = 900;  // reference pixels the panel travels in from the left

// The byte length of the UTF-8 character that starts with this byte.
size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void UIStoryManager::OpenDialogue(const std::string& sentenceKey, const std::string& bossId) {
  rd::GameObject* panel = animDialogue.live();
  if (!panel) return;
  bool wasOpen = isSelectedBoss_;
  isSelectedBoss_ = true;
  panel->SetActive(true);
  if (rd::Image* portrait = charDialogue.live())
    if (Manager* m = Manager::Existing())
      if (std::optional<std::string> sprite = m->GetAvatarSprite(bossId)) portrait->sprite = *sprite;
  hud::SetText(dialogueName, CharacterDisplayName(bossId, bossId));
  if (typing_) StopSequence(typing_);
  std::string sentence = ResourceManager::ContainsString(sentenceKey) ? ResourceManager::GetString(sentenceKey) : sentenceKey;
  typing_ = StartSequence(TypeSentence(std::move(sentence)));
  if (wasOpen) return;
  // IN_DIALOGUE: the panel slides in from the left.
  if (auto* rect = panel->GetComponent<rd::RectTransform>()) {
    world().tweens().KillAll(rect, true);
    float shown = rect->anchoredPosition.x;
    world().tweens().Float(rect, shown - kSlideDistance, shown, kSlideTime,
                           [rect](float x) { rect->anchoredPosition.x = x; });
  }
}

void UIStoryManager::CloseDialogue() {
  if (!isSelectedBoss_) return;
  isSelectedBoss_ = false;
  if (typing_) StopSequence(typing_);
  typing_ = 0;
  rd::GameObject* panel = animDialogue.live();
  auto* rect = panel ? panel->GetComponent<rd::RectTransform>() : nullptr;
  if (!rect) return;
  // OUT_DIALOGUE: the same slide played backwards, then the panel rests where it shows.
  world().tweens().KillAll(rect, true);
  float shown = rect->anchoredPosition.x;
  rd::TweenOptions options;
  options.onComplete = [panel, rect, shown] {
    rect->anchoredPosition.x = shown;
    panel->SetActive(false);
  };
  world().tweens().Float(rect, shown, shown - kSlideDistance, kSlideTime,
                         [rect](float x) { rect->anchoredPosition.x = x; }, options);
}

rd::Sequence UIStoryManager::TypeSentence(std::string sentence) {
  hud::SetText(dialogueText, "");
  co_await rd::Seconds(content_ ? content_->timeWaitAnim : 0.f);
  hud::SetText(dialogueText, "");
  for (size_t at = 0; at < sentence.size();) {
    size_t length = std::min(CharacterLength(static_cast<unsigned char>(sentence[at])), sentence.size() - at);
    if (rd::Label* label = dialogueText.live()) label->text += sentence.substr(at, length);
    at += length;
    co_await rd::NextFrame();
  }
  typing_ = 0;
}

}  // namespace game
