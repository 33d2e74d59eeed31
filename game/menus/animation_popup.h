#pragma once
// The one animator of every popup: short show and hide animations of a popup's content panel
// (scale pops and slides), and the whole open and close of a popup (backdrop root plus panel).
//
// Positions are in the popup's parent panel, in reference pixels with y growing upwards and the
// resting place at (0, 0); on an interface object that is its anchored position mirrored in y.
//
// Every show or hide first ends what was running on that panel (its tweens and a pending root
// hide), so a popup closed and reopened quickly always ends up open. While any panel animates on
// a running clock, a shield above every canvas swallows presses, so no button is pressed halfway
// through an entrance or after its popup started leaving.
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/singleton.h"
#include "engine/core/field_reader.h"

namespace game {

enum class TypePopup {
  Scale = 0,
  LeftToRight = 1,
  RightToLeft = 2,
  UpToDown = 3,
  DownToUp = 4,
  LeftToRightDefault = 5,
  RightToLeftDefault = 6,
  UpToDownDefault = 7,
  DownToUpDefault = 8,
};

// The panel's position in popup units (see above).
rd::Vec2 PanelPosition(const rd::GameObject& panel);
void SetPanelPosition(rd::GameObject& panel, rd::Vec2 position);

class AnimationPopup final : public rd::Singleton<AnimationPopup> {
 public:
  static void Fields(AnimationPopup& a, rd::FieldReader& f);  // its designer fields
  static constexpr float kTime = 0.25f;  // the show and hide time every screen uses

  TypePopup typeShowPopup = TypePopup::Scale;
  TypePopup typeHidePopup = TypePopup::Scale;
  float timeExtra = 0.1f;  // the overshoot stage

  // Activates obj and plays the show animation; a type outside the table does nothing at all.
  void ShowPopup(rd::GameObject* obj, TypePopup typeShow, float time);
  // Plays the hide animation; obj is deactivated when it ends.
  void HidePopup(rd::GameObject* obj, TypePopup typeHide, float time);
  void Show();  // this object, with typeShowPopup
  void Hide();  // this object, with typeHidePopup

  // A whole popup: shows root (a dimmed backdrop, faded in) and plays the panel's show.
  void OpenPopup(rd::GameObject* root, rd::GameObject* panel, TypePopup type = TypePopup::Scale,
                 float time = kTime);
  // Plays the "back" click, the panel's hide, fades the backdrop and hides root after `time` (an
  // engine popup on root is closed, so its listeners hear of it).
  void ClosePopup(rd::GameObject* root, rd::GameObject* panel, TypePopup type = TypePopup::Scale,
                  float time = kTime);

  // Some panel is mid-animation.
  bool IsAnimating() const;

  void Update() override;
  void OnDestroy() override;

 private:
  struct Backdrop {
    rd::Handle<rd::GameObject> root;
    rd::TaskId pendingHide = 0;
    float restAlpha = -1;  // the designed alpha, read the first time the popup opens
  };
  void Begin(rd::GameObject& panel);
  void Finished(rd::GameObject& panel);
  Backdrop& BackdropOf(rd::GameObject& root);
  void CancelPendingHide(rd::GameObject& root);
  void FadeBackdrop(rd::GameObject& root, float to, float time);
  void UpdateShield();

  std::vector<rd::Handle<rd::GameObject>> animating_;
  std::map<const rd::GameObject*, Backdrop> backdrops_;
  rd::Handle<rd::GameObject> shield_;
};

}  // namespace game
