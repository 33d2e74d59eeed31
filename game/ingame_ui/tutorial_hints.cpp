/*
 * Steps through the hints by elapsed game time and switches its own object off after the last one.
 * Start removes it outside the tutorial; Update derives the hint's index and its fade from the
 * time since the clock first ran, and calls Show just when the index changes.
 */
#include "game/ingame_ui/tutorial_hints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void TutorialHints::Fields(TutorialHints& t, rd::FieldReader& f) {
  f.Ref("text", &t.text).Ref("panel", &t.panel).Float("secondsEach", &t.secondsEach, 0.5f, 30).Float("fadeSeconds", &t.fadeSeconds, 0, 5);
}

const char* TutorialHintKey(int index, bool oneHand) {
  switch (index) {
    case 0: return "tut_hint_move";
    case 1: return oneHand ? "tut_hint_jump_one" : "tut_hint_jump_two";
    case 2: return oneHand ? "tut_hint_attack_one" : "tut_hint_attack_two";
    default: return "";
  }
}

void TutorialHints::Start() {
  // The hints run while isFirstTut is false; a set flag or a missing database switches the object
  // off.
  bool tutorial = Manager::database && !Manager::database->isFirstTut;
  if (!tutorial) gameObject().SetActive(false);
}

void TutorialHints::Show(int index) {
  shown_ = index;
  rd::Label* label = text.get();
  if (!label) return;
  // Read as each hint comes up, since at Start the player may not have chosen a scheme yet.
  bool oneHand = GameParameter::controlVersion == ControlVersion::OneHand;
  label->text = index >= 0 && index < kTutorialHints ? ResourceManager::GetString(TutorialHintKey(index, oneHand)) : "";
}

void TutorialHints::Update() {
  const rd::Time& time = world().time();
  if (time.timeScale <= 0) return;  // the control choice is still up
  if (startedAt_ < 0) startedAt_ = time.time;
  float t = static_cast<float>(time.time - startedAt_);
  // With 3.5 seconds each, t = 8 gives index 2, one second into the last hint; at 10.5 the index
  // reaches 3 and the hints end.
  int index = static_cast<int>(t / secondsEach);
  if (index >= kTutorialHints) {
    gameObject().SetActive(false);
    return;
  }
  if (index != shown_) Show(index);
  // Each hint fades in and out, so a new one is noticed as new.
  float into = t - index * secondsEach;
  // The smallest of the three wins: with a 0.3 second fade, 0.15 seconds in gives 0.5, and the
  // hint is fully visible from 0.3 to 3.2.
  float fade = std::min({1.f, into / fadeSeconds, (secondsEach - into) / fadeSeconds});
  fade = std::clamp(fade, 0.f, 1.f);
  if (rd::Label* label = text.get()) label->color.a = fade;
  if (rd::Image* plate = panel.get()) plate->color.a = 0.75f * fade;
}

}  // namespace game
