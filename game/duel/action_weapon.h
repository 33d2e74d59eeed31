#pragma once
// What a fighter's attack triggers: a weapon behaviour's special move.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class IActionWeapon {
 public:
  virtual ~IActionWeapon() = default;
  virtual void DoAttack() = 0;
};

// A weapon behaviour that may die before the fighter does.
class ActionWeaponRef {
 public:
  void Reset(rd::Component* weapon = nullptr) {
    owner_.Reset(weapon);
    action_ = dynamic_cast<IActionWeapon*>(weapon);
  }
  IActionWeapon* get() const { return owner_.live() ? action_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  rd::Handle<rd::Component> owner_;
  IActionWeapon* action_ = nullptr;
};

}  // namespace game
