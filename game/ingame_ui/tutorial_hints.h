#pragma once
// The first-run tutorial round's short hints, one after another at the bottom of the screen:
// how to move, to jump and to attack, in the words of the control scheme just chosen. They run
// on the game clock, so they wait while the control choice or the pause holds the fight, and
// they never show outside the tutorial.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/field_reader.h"

namespace rd {
class Image;
class Label;
}  // namespace rd

namespace game {

// The string keys of the hints, in order, for the scheme.
const char* TutorialHintKey(int index, bool oneHand);
constexpr int kTutorialHints = 3;

class TutorialHints final : public rd::Behaviour {
 public:
  static void Fields(TutorialHints& t, rd::FieldReader& f);  // its designer fields
  rd::Handle<rd::Label> text;
  rd::Handle<rd::Image> panel;  // the dark plate behind the text, faded with it
  float secondsEach = 3.5f;
  float fadeSeconds = 0.3f;

  void Start() override;
  void Update() override;
  int shownHint() const { return shown_; }  // -1: none

 private:
  void Show(int index);

  double startedAt_ = -1;
  int shown_ = -1;
};

}  // namespace game
