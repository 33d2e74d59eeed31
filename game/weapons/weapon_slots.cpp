#include "game/weapons/weapon_slots.h"

namespace game {

// FireBlade's slots hold an array of objects per side; the names here are the arrays'.
const std::array<WeaponSlots, kWeaponCount>& WeaponSlotTable() {
  static constexpr std::array<WeaponSlots, kWeaponCount> kTable{{
      {1, "Sword", "Sword", "Sword1", "", "Sword2", "", "Sword", "", "", "weapons/sword.json"},
      {2, "Marteau", "Hammer", "Marteau11", "Marteau1", "Marteau2", "Marteau22", "Hammer", "", "", "weapons/marteau.json"},
      {3, "Grappin", "Grapple", "Grappin1", "Grappin11", "Grappin2", "Grappin22", "grappin", "", "", "weapons/grappin.json"},
      {4, "Shoot", "Blaster", "Shoot1", "", "Shoot2", "", "Gun", "", "", "weapons/shoot.json"},
      {5, "Baguette", "Magic Wand", "Baguette11", "Baguette1", "Baguette2", "Baguette22", "Baguette", "", "", "weapons/baguette.json"},
      {6, "Yoyo", "Yoyo", "Yoyo1", "", "Yoyo2", "", "Yoyo", "", "", "weapons/yoyo.json"},
      {7, "Arc", "Bow", "Arc1", "", "Arc2", "", "Arc", "FlecheBLeu", "FlecheRouge", "weapons/arc.json"},
      {8, "Boot", "Rocket Boots", "Boot1", "Boot11", "Boot2", "Boot22", "Boot", "", "", "weapons/boot.json"},
      {9, "Punch", "Power Punch", "Punch1", "Punch11", "Punch2", "Punch22", "Gauntlet", "", "", "weapons/punch.json"},
      {10, "IceCream", "Ice Cream", "IceCream1", "", "IceCream2", "", "IceCream", "", "", "weapons/icecream.json"},
      {11, "Chaussure", "Shoe", "Chaussure1", "Chaussure11", "Chaussure2", "Chaussure22", "Boomerang", "", "", "weapons/chaussure.json"},
      {12, "Knife", "Knife", "Knife1", "", "Knife2", "", "Knife", "", "", "weapons/knife.json"},
      {13, "Guitare", "Guitar", "Guitare1", "", "Guitare2", "", "Guitarre", "", "", "weapons/guitare.json"},
      {14, "Katana", "Katana", "Katana1", "", "Katana2", "", "katana", "", "", "weapons/katana.json"},
      {15, "Bomb", "Bomb", "Bomb1", "", "Bomb2", "", "bomb", "BombBleu", "BombRouge", "weapons/bomb.json"},
      {16, "PortalGun", "Portal Gun", "PortalGun1", "", "PortalGun2", "", "PortalGun", "PortalBleu", "PortalRouge", "weapons/portalgun.json"},
      {17, "Faux", "Scythe", "Faux1", "", "Faux2", "", "Faux", "", "", "weapons/faux.json"},
      {18, "Scie", "Saw", "Scie1", "Scie11", "Scie2", "Scie22", "SCi", "", "", "weapons/scie.json"},
      {19, "Hache", "Axe", "Hache1", "", "Hache2", "", "Hache", "", "", "weapons/hache.json"},
      {20, "Lance", "Lance", "Lance1", "", "Lance2", "", "Lance", "", "", "weapons/lance.json"},
      {21, "Sniper", "Sniper", "Sniper1", "", "Sniper2", "", "Sniper", "", "", "weapons/sniper.json"},
      {22, "Bouclier", "Shield", "Bouclier1", "", "Bouclier2", "", "Bouclier", "", "", "weapons/bouclier.json"},
      {23, "Gauntlet", "Gauntlet", "Gauntlet1", "", "Gauntlet2", "", "InfinityGauntlet", "", "", "weapons/gauntlet.json"},
      {24, "Spear", "Spear", "Spear11", "Spear1", "Spear2", "Spear22", "Lancier", "", "", "weapons/spear.json"},
      {25, "Lightsaber", "Lightsaber", "Lightsaber1", "Lightsaber11", "Lightsaber2", "Lightsaber22", "lightsab", "LightSaberBleu", "LightSaberRouge", "weapons/lightsaber.json"},
      {26, "Bazouka", "Bazooka", "Bazouka1", "", "Bazouka2", "", "Bazouka", "", "", "weapons/bazouka.json"},
      {27, "Pioche", "Pickaxe", "Pioche11", "Pioche1", "Pioche2", "Pioche22", "Pioche", "PiocheBleu", "PiocheRouge", "weapons/pioche.json"},
      {28, "Shuriken", "Shuriken", "Shuriken1", "", "Shuriken2", "", "Shuriken", "", "", "weapons/shuriken.json"},
      {29, "IronHand", "Iron Hand", "IronHand1", "", "IronHand2", "", "IronHand", "", "", "weapons/ironhand.json"},
      {30, "Pinceau", "Ink Brush", "Pinceau11", "Pinceau1", "Pinceau2", "Pinceau22", "Pinceau", "EncreBleu", "EncreRouge", "weapons/pinceau.json"},
      {31, "ArmBlade", "Arm Blade", "ArmBlade1", "", "ArmBlade2", "", "Gun", "", "", "weapons/armblade.json"},
      {32, "Megaman", "Arm Cannon", "Megaman1", "", "Megaman2", "", "Megaman", "", "", "weapons/megaman.json"},
      {33, "EnergyBlade", "Energy Blade", "EnergyBlade1", "", "EnergyBlade2", "", "EnergyBlade", "", "", "weapons/energyblade.json"},
      {34, "FireBlade", "Fire Blade", "FireBlade1", "", "FireBlade2", "", "FireBlade", "", "", "weapons/fireblade.json"},
      {35, "BanhxePHL", "Wheel", "BanhxePHL1", "BanhxePHL11", "BanhxePHL2", "BanhxePHL22", "Boomerang", "", "", "weapons/banhxephl.json"},
      {36, "GayNhuY", "Staff", "GayNhuY1", "", "GayNhuY2", "", "GayNhuY", "", "", "weapons/gaynhuy.json"},
      {37, "BusterSword", "Buster Sword", "BusterSword1", "", "BusterSword2", "", "BusterSword", "", "", "weapons/bustersword.json"},
      {38, "ChainSaw", "Chainsaw", "ChainSaw1", "", "ChainSaw2", "", "ChainSaw", "", "", "weapons/chainsaw.json"},
      {39, "Unicorn", "Unicorn", "Unicorn1", "", "Unicorn2", "", "Unicorn", "", "", "weapons/unicorn.json"},
      {40, "Xien", "Skewer", "Xien1", "Xien11", "Xien2", "Xien22", "Boomerang", "", "", "weapons/xien.json"},
  }};
  return kTable;
}

const WeaponSlots* FindWeaponSlots(int number) {
  if (number < 1 || number > kWeaponCount) return nullptr;
  return &WeaponSlotTable()[number - 1];
}

}  // namespace game
