/*
 * Runs an endless sequence that rewrites the label with one to three dots.
 */
#include "game/menus/text_loading.h"

#include "engine/core/game_object.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void TextLoading::Fields(TextLoading& t, rd::FieldReader& f) {
  f.String("word", &t.word);
}

void TextLoading::OnEnable() {
  if (!textLoading) textLoading.Reset(gameObject().GetComponent<rd::Label>());
  // Filled only while empty, so the string fetched first is kept for later showings.
  if (word.empty()) word = ResourceManager::GetString("loading");
  // Without this, a second showing could leave two loops writing the same label.
  StopAllSequences();
  StartSequence(Dots());
}

rd::Sequence TextLoading::Dots() {
  // The count goes 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1.
  for (int dots = 1;; dots = dots % 3 + 1) {
    if (rd::Label* label = textLoading.get()) label->text = word + std::string(dots, '.');
    co_await rd::UnscaledSeconds(kStep);
  }
}

}  // namespace game
