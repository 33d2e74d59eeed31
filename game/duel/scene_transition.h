#pragma once
// Curtains: a full-screen sprite or interface box that fades to black and back. SceneTransition
// opens the scene (fades out at start) and closes it again each time it is switched on;
// InSceneTransition is a curtain that keeps its own colour and, unless OneTime, turns round by
// itself just short of opaque, a quick blink.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class SceneTransition : public rd::Behaviour {
 public:
  static void Fields(SceneTransition& t, rd::FieldReader& f);

  float Transparent = 1;  // alpha of the curtain
  float SpeedTrans = 0.05f;
  bool Transition = false;  // fading in (toward opaque)

  void OnEnable() override { Transition = true; }
  void Start() override { Transition = false; }
  void FixedUpdate() override;

 protected:
  virtual bool keepsColour() const { return false; }
  virtual void BeforeStep() {}
  void Paint();
};

class InSceneTransition final : public SceneTransition {
 public:
  static void Fields(InSceneTransition& t, rd::FieldReader& f);

  bool OneTime = false;

  void Start() override { Transition = OneTime; }

 protected:
  bool keepsColour() const override { return true; }
  void BeforeStep() override;
};

}  // namespace game
