#pragma once
// Preview records of the older in-scene match menu: each carries only what it shows. The colour
// and accessory options (appearance_options.h) show the one matching the player's choice.
#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"
#include "game/core/weapon_catalogue.h"

namespace game {

// One accessory preview of a player's panel.
class SkinPreview : public rd::Behaviour {
 public:
  static void Fields(SkinPreview& p, rd::FieldReader& f) {
    f.Int("num", &p.num, 0, 29).Int("UnlockNum", &p.UnlockNum).Bool("Accessible", &p.Accessible);
  }

  int num = 0;  // the accessory index it shows
  int UnlockNum = 0;
  bool Accessible = true;  // may be chosen
};
class SkinBlue final : public SkinPreview {};
class SkinRed final : public SkinPreview {};

// One weapon preview of a player's panel.
class WeaponPreview : public rd::Behaviour {
 public:
  static void Fields(WeaponPreview& p, rd::FieldReader& f) { f.Int("num", &p.num, 0, kUnboundedWeaponNumber); }

  int num = 0;  // the weapon number it shows
};
class WeaponBlue final : public WeaponPreview {};
class WeaponRed final : public WeaponPreview {};

}  // namespace game
