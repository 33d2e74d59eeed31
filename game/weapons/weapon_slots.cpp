/*
 * Holds the fixed weapon table and the lookup by weapon number. The lookup goes by position and
 * never compares the number stored in a row, so the table's order is part of its contract: the row
 * at index i must carry number i + 1. Nothing here changes at run time, so callers may share the
 * rows freely.
 */
#include "game/weapons/weapon_slots.h"

namespace game {

// FireBlade's slots hold an array of objects per side; the names here are the arrays'.
const std::array<WeaponSlots, kWeaponCount>& WeaponSlotTable() {
  // Columns follow the field order of WeaponSlots: number, stem, blue first and second, red first
  // and second, behaviour, blue and red pool, prefab. Names can't be derived from a pattern: rows
  // 2, 5, 24, 27 and 30 put the "11" object first on the blue side, while row 3 starts with
  // Grappin1, and the red side has "2" before "22" throughout. Nor does the behaviour follow the
  // stem: row 9, Punch, names Gauntlet, while row 23, Gauntlet, names InfinityGauntlet, and rows
  // 11, 35 and 40 share Boomerang. Second objects and pools are filled for both sides or for
  // neither.
  static constexpr std::array<WeaponSlots, kWeaponCount> kTable{{
      {1, "Sword", "Sword1", "", "Sword2", "", "Sword", "", "", "weapons/sword.json"},
      {2, "Marteau", "Marteau11", "Marteau1", "Marteau2", "Marteau22", "Hammer", "", "", "weapons/marteau.json"},
      {3, "Grappin", "Grappin1", "Grappin11", "Grappin2", "Grappin22", "grappin", "", "", "weapons/grappin.json"},
      {4, "Shoot", "Shoot1", "", "Shoot2", "", "Gun", "", "", "weapons/shoot.json"},
      {5, "Baguette", "Baguette11", "Baguette1", "Baguette2", "Baguette22", "Baguette", "", "", "weapons/baguette.json"},
      {6, "Yoyo", "Yoyo1", "", "Yoyo2", "", "Yoyo", "", "", "weapons/yoyo.json"},
      {7, "Arc", "Arc1", "", "Arc2", "", "Arc", "FlecheBLeu", "FlecheRouge", "weapons/arc.json"},
      {8, "Boot", "Boot1", "Boot11", "Boot2", "Boot22", "Boot", "", "", "weapons/boot.json"},
      {9, "Punch", "Punch1", "Punch11", "Punch2", "Punch22", "Gauntlet", "", "", "weapons/punch.json"},
      {10, "IceCream", "IceCream1", "", "IceCream2", "", "IceCream", "", "", "weapons/icecream.json"},
      {11, "Chaussure", "Chaussure1", "Chaussure11", "Chaussure2", "Chaussure22", "Boomerang", "", "", "weapons/chaussure.json"},
      {12, "Knife", "Knife1", "", "Knife2", "", "Knife", "", "", "weapons/knife.json"},
      {13, "Guitare", "Guitare1", "", "Guitare2", "", "Guitarre", "", "", "weapons/guitare.json"},
      {14, "Katana", "Katana1", "", "Katana2", "", "katana", "", "", "weapons/katana.json"},
      {15, "Bomb", "Bomb1", "", "Bomb2", "", "bomb", "BombBleu", "BombRouge", "weapons/bomb.json"},
      {16, "PortalGun", "PortalGun1", "", "PortalGun2", "", "PortalGun", "PortalBleu", "PortalRouge", "weapons/portalgun.json"},
      {17, "Faux", "Faux1", "", "Faux2", "", "Faux", "", "", "weapons/faux.json"},
      {18, "Scie", "Scie1", "Scie11", "Scie2", "Scie22", "SCi", "", "", "weapons/scie.json"},
      {19, "Hache", "Hache1", "", "Hache2", "", "Hache", "", "", "weapons/hache.json"},
      {20, "Lance", "Lance1", "", "Lance2", "", "Lance", "", "", "weapons/lance.json"},
      {21, "Sniper", "Sniper1", "", "Sniper2", "", "Sniper", "", "", "weapons/sniper.json"},
      {22, "Bouclier", "Bouclier1", "", "Bouclier2", "", "Bouclier", "", "", "weapons/bouclier.json"},
      {23, "Gauntlet", "Gauntlet1", "", "Gauntlet2", "", "InfinityGauntlet", "", "", "weapons/gauntlet.json"},
      {24, "Spear", "Spear11", "Spear1", "Spear2", "Spear22", "Lancier", "", "", "weapons/spear.json"},
      {25, "Lightsaber", "Lightsaber1", "Lightsaber11", "Lightsaber2", "Lightsaber22", "lightsab", "LightSaberBleu", "LightSaberRouge", "weapons/lightsaber.json"},
      {26, "Bazouka", "Bazouka1", "", "Bazouka2", "", "Bazouka", "", "", "weapons/bazouka.json"},
      {27, "Pioche", "Pioche11", "Pioche1", "Pioche2", "Pioche22", "Pioche", "PiocheBleu", "PiocheRouge", "weapons/pioche.json"},
      {28, "Shuriken", "Shuriken1", "", "Shuriken2", "", "Shuriken", "", "", "weapons/shuriken.json"},
      {29, "IronHand", "IronHand1", "", "IronHand2", "", "IronHand", "", "", "weapons/ironhand.json"},
      {30, "Pinceau", "Pinceau11", "Pinceau1", "Pinceau2", "Pinceau22", "Pinceau", "EncreBleu", "EncreRouge", "weapons/pinceau.json"},
      {31, "ArmBlade", "ArmBlade1", "", "ArmBlade2", "", "Gun", "", "", "weapons/armblade.json"},
      {32, "Megaman", "Megaman1", "", "Megaman2", "", "Megaman", "", "", "weapons/megaman.json"},
      {33, "EnergyBlade", "EnergyBlade1", "", "EnergyBlade2", "", "EnergyBlade", "", "", "weapons/energyblade.json"},
      {34, "FireBlade", "FireBlade1", "", "FireBlade2", "", "FireBlade", "", "", "weapons/fireblade.json"},
      {35, "BanhxePHL", "BanhxePHL1", "BanhxePHL11", "BanhxePHL2", "BanhxePHL22", "Boomerang", "", "", "weapons/banhxephl.json"},
      {36, "GayNhuY", "GayNhuY1", "", "GayNhuY2", "", "GayNhuY", "", "", "weapons/gaynhuy.json"},
      {37, "BusterSword", "BusterSword1", "", "BusterSword2", "", "BusterSword", "", "", "weapons/bustersword.json"},
      {38, "ChainSaw", "ChainSaw1", "", "ChainSaw2", "", "ChainSaw", "", "", "weapons/chainsaw.json"},
      {39, "Unicorn", "Unicorn1", "", "Unicorn2", "", "Unicorn", "", "", "weapons/unicorn.json"},
      {40, "Xien", "Xien1", "Xien11", "Xien2", "Xien22", "Boomerang", "", "", "weapons/xien.json"},
  }};
  // The table is static, so the reference, and pointers to its rows, stay valid for the whole run.
  // Too many rows would not compile, but too few would leave trailing rows with number 0 and empty
  // names.
  return kTable;
}

const WeaponSlots* FindWeaponSlots(int number) {
  // Also turns away 0, the number used for bare hands, so callers must expect null for an unarmed
  // side.
  if (number < 1 || number > kWeaponCount) return nullptr;
  // Number 7 reads index 6, the Arc row.
  return &WeaponSlotTable()[number - 1];
}

}  // namespace game
