#pragma once
// The picture behind the arena: its children are the five pictures ("Picture 0".."Picture 4"),
// each a stack of parallax layers (sky fixed to the camera, hills and skylines drifting slower
// than the arena). Exactly one picture shows; hiding the background hides them all.
#include "engine/core/behaviour.h"
#include "game/arenas/background_switch.h"

namespace rd {
class FieldReader;
}

namespace game {

class ArenaBackground final : public rd::Behaviour, public BackgroundSwitch {
 public:
  static void Fields(ArenaBackground& b, rd::FieldReader& f);

  int picture = 0;

  void Awake() override;
  void ChangeBG(int number) override;
  void HideBG() override;
  int pictureCount() const;

 private:
  void ShowOnly(int number);
};

}  // namespace game
