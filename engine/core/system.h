#pragma once
// A world-wide part of the engine (physics, input, drawing, audio, services) that the frame calls
// at fixed points. Systems run in ascending order(), then in the order they were added.

namespace rd {

class System {
 public:
  virtual ~System() = default;
  virtual int order() const { return 0; }
  virtual void BeginFrame() {}            // poll input and window events
  virtual void BeforeFixedStep() {}       // before the behaviours' physics-step calls
  virtual void FixedStep(float /*dt*/) {} // after them: step the world, deliver contacts
  virtual void AfterFixedStep() {}        // after the step's sequence waits
  virtual void Render() {}                // after the late updates
  virtual void EndFrame() {}              // after deferred destroys and scene loads
  virtual void OnSceneUnloaded() {}       // the old scene is gone, the next not yet built
  virtual void OnSceneLoaded() {}         // a new scene was just built
};

}  // namespace rd
