#pragma once
// Animates the label of its own object with growing dots: "LOADING.", "LOADING..", "LOADING...",
// a quarter second each, round and round while the object is shown (unscaled time, so it keeps
// going on a paused game).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/label.h"
#include "engine/core/field_reader.h"

namespace game {

class TextLoading final : public rd::Behaviour {
 public:
  static void Fields(TextLoading& t, rd::FieldReader& f);  // its designer fields
  static constexpr float kStep = 0.25f;
  rd::Handle<rd::Label> textLoading;
  std::string word;  // empty: the "loading" string of the current language

  void OnEnable() override;

 private:
  rd::Sequence Dots();
};

}  // namespace game
