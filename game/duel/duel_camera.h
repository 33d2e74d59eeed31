#pragma once
// The match camera: glides toward a point between the fighters (weighted toward the player in a
// one-player duel) and zooms out as they move apart; the background behind the arena scales with
// the zoom so it always fills the view. At the end of a match it zooms on the winner.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/arenas/background_switch.h"
#include "game/duel/arena_bounds.h"

namespace rd {
class Camera;
class FieldReader;
class Transform;
}

namespace game {

class ArenaBackground;

// What the follow needs to know of the match.
enum class CameraMode { kSurvival, kCoopSurvival, kOnePlayerDuel, kTwoPlayerDuel };

// The followed point and horizontal gain for the mode.
struct CameraFollow {
  rd::Vec2 point;
  float gain;
};
CameraFollow FollowPoint(CameraMode mode, rd::Vec2 p1, rd::Vec2 p2);
// The orthographic size for fighters distance apart; unchanged (current) in single survival.
float CameraSizeFor(CameraMode mode, float distance, float current, float coopMinimum);

class DuelCamera final : public rd::Behaviour, public BackgroundSwitch {
 public:
  static void Fields(DuelCamera& c, rd::FieldReader& f);

  rd::Handle<rd::Camera> cam;
  rd::Handle<rd::GameObject> Fighter1, Fighter2;
  rd::Handle<rd::GameObject> player, enemy;  // end-of-match zoom targets
  float cameraSize = 11.69f;
  float SmoothCamera = 11.69f;
  float delay = 0;
  float xpos = 0, ypos = 0;
  rd::Vec2 Zoom;
  float TwoPlayerFocusValue = 9;
  rd::Handle<rd::GameObject> BG;
  float sizeBG = 1;
  float ratioBG = 1;
  float zoomOther = 6, timeZoom = 1.2f, xModify = 0, yModify = 1;

  void Start() override;
  void Update() override;

  void ChangeBG(int number) override;
  void HideBG() override;
  void ZoomCamera(bool isPlayerWin);

 private:
  CameraMode Mode() const;
  ArenaBackground* Background() const;
  std::optional<ArenaBounds> arena_;  // measured once the arena is there
};

}  // namespace game
