#pragma once
// The short system message at the bottom centre of the screen: it shows for kToastSeconds of
// real time (a paused game still shows it) and a new one replaces the one showing. It never
// catches a finger.
#include <string>

#include "engine/core/behaviour.h"

namespace rd {

class Label;
class World;

class Toast : public Behaviour {
 public:
  static constexpr float kToastSeconds = 2.f;

  // Shows text now, replacing any toast on screen.
  static void Show(World& world, const std::string& text);
  // The toast of this world, made on first use.
  static Toast& Of(World& world);

  bool showing() const;
  std::string text() const;
  void Update() override;

 private:
  void Display(const std::string& text);
  GameObject* panel_ = nullptr;  // owned by our own object's hierarchy
  Label* label_ = nullptr;
  double hideAt_ = 0;
};

}  // namespace rd
