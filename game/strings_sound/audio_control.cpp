/*
 * Keeps one shared audio object alive across scenes and lets a button switch the global sound
 * flag. The button shows the flag's state through its sprite, and turning sound off also stops
 * whatever is playing.
 */
#include "game/strings_sound/audio_control.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace game {

void AudioControl::Awake() {
  Instance = this;
  world().DontDestroyOnLoad(&gameObject());
}

void AudioControl::OnDestroy() {
  // Only the current instance clears the pointer, so destroying an older duplicate leaves the
  // newer one reachable.
  if (Instance == this) Instance = nullptr;
}

void ButtonSoundControl::OnEnable() {
  _img = gameObject().GetComponent<rd::Image>();
  if (rd::Image* img = _img.live()) img->sprite = AudioControl::enableSound ? sprOn : sprOff;
  // OnEnable can run many times. A second listener would flip the flag twice per click and leave
  // it unchanged.
  if (auto* button = gameObject().GetComponent<rd::Button>(); button && !wired_) {
    button->onClick.AddListener(this, [this] { OnClick(); });
    wired_ = true;
  }
}

void ButtonSoundControl::OnClick() {
  AudioControl::enableSound = !AudioControl::enableSound;
  rd::Image* img = _img.live();
  if (AudioControl::enableSound) {
    if (img) img->sprite = sprOn;
    return;
  }
  if (img) img->sprite = sprOff;
  if (AudioControl::Instance) AudioControl::Instance->StopAllSound();
}

void ButtonSoundControl::Fields(ButtonSoundControl& b, rd::FieldReader& f) {
  f.String("sprOn", &b.sprOn).String("sprOff", &b.sprOff);
}

}  // namespace game
