#pragma once
// An on/off sound flag kept in memory for the session and a button that flips it. The flag
// silences nothing: the saved mute setting (SoundManager) is what the player hears.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

namespace rd {
class FieldReader;
}

namespace game {

class AudioControl : public rd::Behaviour {
 public:
  static inline AudioControl* Instance = nullptr;
  static inline bool enableSound = true;

  void Awake() override;
  void OnDestroy() override;

  void OpenSound(const std::string&) {}
  void StopSound(const std::string&) {}
  void StopAllSound() {}
};

class ButtonSoundControl : public rd::Behaviour {
 public:
  static void Fields(ButtonSoundControl& b, rd::FieldReader& f);

  std::string sprOn;
  std::string sprOff;
  rd::Handle<rd::Image> _img;

  void OnEnable() override;
  void OnClick();  // wired to the object's button when it has one

 private:
  bool wired_ = false;
};

}  // namespace game
