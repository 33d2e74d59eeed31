#pragma once
// The "weapons" picture sheets: every weapon of the catalogue side by side with its name, and
// both fighters armed and trading a blow.
namespace game {

void RegisterWeaponGallery();

}  // namespace game
