#include "game/weapons/weapon_slots.h"

namespace game {

// FireBlade's slots hold an array of objects per side; the names here are the arrays'.
const std::array<WeaponSlots, kWeaponCount>& WeaponSlotTable() {
  static constexpr std::array<WeaponSlots, kWeaponCount> kTable{{
      {1, "Sword", "Sword", "Sword1", "", "Sword2", "", "Sword", "", "", "weapons/sword.json"},
      {2, "Marteau", "Hammer", "Marteau11", "Marteau1", "Marteau2", "Marteau22", "Hammer", "", "", "weapons/marteau.json"},
      {3, "Grappin", "Grapple", "Grappin1", "Grappin11", "Grappin2", "Grappin22", "grappin", "", "", ""},
      {4, "Shoot", "Blaster", "Shoot1", "", "Shoot2", "", "Gun", "", "", ""},
      {5, "Baguette", "Magic Wand", "Baguette11", "Baguette1", "Baguette2", "Baguette22", "Baguette", "", "", ""},
      {6, "Yoyo", "Yoyo", "Yoyo1", "", "Yoyo2", "", "Yoyo", "", "", ""},
      {7, "Arc", "Bow", "Arc1", "", "Arc2", "", "Arc", "FlecheBLeu", "FlecheRouge", ""},
      {8, "Boot", "Rocket Boots", "Boot1", "Boot11", "Boot2", "Boot22", "Boot", "", "", ""},
      {9, "Punch", "Power Punch", "Punch1", "Punch11", "Punch2", "Punch22", "Gauntlet", "", "", ""},
      {10, "IceCream", "Ice Cream", "IceCream1", "", "IceCream2", "", "IceCream", "", "", ""},
      {11, "Chaussure", "Shoe", "Chaussure1", "Chaussure11", "Chaussure2", "Chaussure22", "Boomerang", "", "", ""},
      {12, "Knife", "Knife", "Knife1", "", "Knife2", "", "Knife", "", "", "weapons/knife.json"},
      {13, "Guitare", "Guitar", "Guitare1", "", "Guitare2", "", "Guitarre", "", "", ""},
      {14, "Katana", "Katana", "Katana1", "", "Katana2", "", "katana", "", "", "weapons/katana.json"},
      {15, "Bomb", "Bomb", "Bomb1", "", "Bomb2", "", "bomb", "BombBleu", "BombRouge", ""},
      {16, "PortalGun", "Portal Gun", "PortalGun1", "", "PortalGun2", "", "PortalGun", "PortalBleu", "PortalRouge", ""},
      {17, "Faux", "Scythe", "Faux1", "", "Faux2", "", "Faux", "", "", "weapons/faux.json"},
      {18, "Scie", "Saw", "Scie1", "Scie11", "Scie2", "Scie22", "SCi", "", "", ""},
      {19, "Hache", "Axe", "Hache1", "", "Hache2", "", "Hache", "", "", "weapons/hache.json"},
      {20, "Lance", "Lance", "Lance1", "", "Lance2", "", "Lance", "", "", "weapons/lance.json"},
      {21, "Sniper", "Sniper", "Sniper1", "", "Sniper2", "", "Sniper", "", "", ""},
      {22, "Bouclier", "Shield", "Bouclier1", "", "Bouclier2", "", "Bouclier", "", "", "weapons/bouclier.json"},
      {23, "Gauntlet", "Gauntlet", "Gauntlet1", "", "Gauntlet2", "", "InfinityGauntlet", "", "", ""},
      {24, "Spear", "Spear", "Spear11", "Spear1", "Spear2", "Spear22", "Lancier", "", "", ""},
      {25, "Lightsaber", "Lightsaber", "Lightsaber1", "Lightsaber11", "Lightsaber2", "Lightsaber22", "lightsab", "LightSaberBleu", "LightSaberRouge", ""},
      {26, "Bazouka", "Bazooka", "Bazouka1", "", "Bazouka2", "", "Bazouka", "", "", ""},
      {27, "Pioche", "Pickaxe", "Pioche11", "Pioche1", "Pioche2", "Pioche22", "Pioche", "PiocheBleu", "PiocheRouge", ""},
      {28, "Shuriken", "Shuriken", "Shuriken1", "", "Shuriken2", "", "Shuriken", "", "", ""},
      {29, "IronHand", "Iron Hand", "IronHand1", "", "IronHand2", "", "IronHand", "", "", ""},
      {30, "Pinceau", "Ink Brush", "Pinceau11", "Pinceau1", "Pinceau2", "Pinceau22", "Pinceau", "EncreBleu", "EncreRouge", ""},
      {31, "ArmBlade", "Arm Blade", "ArmBlade1", "", "ArmBlade2", "", "Gun", "", "", ""},
      {32, "Megaman", "Arm Cannon", "Megaman1", "", "Megaman2", "", "Megaman", "", "", ""},
      {33, "EnergyBlade", "Energy Blade", "EnergyBlade1", "", "EnergyBlade2", "", "EnergyBlade", "", "", ""},
      {34, "FireBlade", "Fire Blade", "FireBlade1", "", "FireBlade2", "", "FireBlade", "", "", ""},
      {35, "BanhxePHL", "Wheel", "BanhxePHL1", "BanhxePHL11", "BanhxePHL2", "BanhxePHL22", "Boomerang", "", "", ""},
      {36, "GayNhuY", "Staff", "GayNhuY1", "", "GayNhuY2", "", "GayNhuY", "", "", ""},
      {37, "BusterSword", "Buster Sword", "BusterSword1", "", "BusterSword2", "", "BusterSword", "", "", "weapons/bustersword.json"},
      {38, "ChainSaw", "Chainsaw", "ChainSaw1", "", "ChainSaw2", "", "ChainSaw", "", "", ""},
      {39, "Unicorn", "Unicorn", "Unicorn1", "", "Unicorn2", "", "Unicorn", "", "", ""},
      {40, "Xien", "Skewer", "Xien1", "Xien11", "Xien2", "Xien22", "Boomerang", "", "", ""},
  }};
  return kTable;
}

const WeaponSlots* FindWeaponSlots(int number) {
  if (number < 1 || number > kWeaponCount) return nullptr;
  return &WeaponSlotTable()[number - 1];
}

}  // namespace game
