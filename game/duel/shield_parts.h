#pragma once
// What the fighter's controller adjusts on its shield object each time it raises it: how many
// steps the shield stays up and how large it grows. The effect behaviours on that object
// implement these; the controller finds them there by type.
namespace game {

class IShieldLifetime {
 public:
  virtual ~IShieldLifetime() = default;
  virtual int shieldLifeSteps() const = 0;
  virtual void SetShieldLifeSteps(int steps) = 0;
};

class IShieldGrowth {
 public:
  virtual ~IShieldGrowth() = default;
  virtual float shieldMaxSize() const = 0;
  virtual void SetShieldMaxSize(float size) = 0;
};

}  // namespace game
