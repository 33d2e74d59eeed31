#pragma once
// A fighter's health in the top bar, big enough to read at a glance on a phone: the fill follows
// the fighter's bar and turns from green through yellow to red as it empties, a pale trail shows
// what the last blows took, and the fill blinks while health is low. The small bar the fight
// scene keeps over the fighters still counts the health; this one takes over showing it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/field_reader.h"

namespace rd {
class Image;
class RectTransform;
}  // namespace rd

namespace game {

class FighterHealthBar;

// The fill colour for a health from 0 to 1.
rd::Color HealthColor(float hp);

class HudHealthBar final : public rd::Behaviour {
 public:
  static void Fields(HudHealthBar& h, rd::FieldReader& f);  // its designer fields
  std::string bar;         // scene object holding the fighter's bar ("Barre gauche")
  bool fromRight = false;  // the opponent's bar empties toward the centre too
  rd::Handle<rd::RectTransform> fill, trail;
  rd::Handle<rd::Image> fillImage;
  float trailDelay = 0.35f;  // seconds the trail waits before it follows a blow
  float trailSpeed = 0.9f;   // health per second the trail falls

  void Start() override;
  void Update() override;

 private:
  static void Span(rd::RectTransform* rect, float amount, bool fromRight);
  void HideWorldBar();

  rd::Handle<FighterHealthBar> source_;
  float trailHp_ = 1;
  float sinceHit_ = 0;
};

}  // namespace game
