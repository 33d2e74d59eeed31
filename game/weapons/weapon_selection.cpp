#include "game/weapons/weapon_selection.h"

#include "engine/services/services.h"
#include "game/core/database.h"
#include "game/core/game_mode.h"
#include "game/core/manager.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/game_manager.h"

namespace game {

namespace {

int DrawUnlocked(const Database* profile, rd::Random& random) {
  std::vector<int> unlocked = UnlockedWeaponIndices(profile);
  return unlocked[random.Range(0, static_cast<int>(unlocked.size()))];
}

// One weapon per side: a pick made here wins over the configured number, which would otherwise
// leave a second weapon in the same hand.
int Shown(int configured, int choose) {
  if (choose != WeaponPicks::kNoPick) return WeaponCatalogue::Global().Find(choose + 1) ? choose + 1 : 0;
  return WeaponCatalogue::Global().Find(configured) ? configured : 0;
}

bool Owned(const Database* profile, int number) {
  int index = number - 1;
  return !profile || (index >= 0 && index < static_cast<int>(profile->weapons.size()) && profile->weapons[index].isUnlock);
}

// The weapon the match configuration holds for player 2 may have been set for a computer
// opponent (a story enemy, say): in a two-player match player 2 fights only with a weapon the
// profile owns. Anything else gives way to player 2's own stored pick, else a random owned one;
// a weapon player 2 is trying is put in by the try below.
void KeepPlayer2Owned(GameManager& config, const Database* profile) {
  if (config.weaponR == 0 || Owned(profile, config.weaponR)) return;
  int own = profile->idWeaponGameplay2;
  config.weaponR = own != 0 && Owned(profile, own) ? own : 0;
}

}  // namespace

std::vector<int> UnlockedWeaponIndices(const Database* profile) {
  std::vector<int> out;
  if (profile)
    for (int i = 0; i < static_cast<int>(profile->weapons.size()); ++i)
      if (profile->weapons[i].isUnlock) out.push_back(i);
  if (out.empty()) out.push_back(0);
  return out;
}

WeaponPicks ChooseWeapons(GameManager& config, Manager* manager, const Database* profile, rd::Random& random) {
  WeaponPicks picks;
  GameMode mode = manager ? manager->gameMode : GameMode::QuickPlay;
  if (mode == GameMode::TwoPlayer) KeepPlayer2Owned(config, profile);
  if (config.weaponB == 0) picks.Choose1 = DrawUnlocked(profile, random);
  if (config.weaponR == 0) {
    if (mode == GameMode::TwoPlayer) {
      picks.Choose2 = DrawUnlocked(profile, random);
    } else {
      picks.Choose2 = random.Range(0, kComputerRandomWeapons);
      if (config.weaponB == 0 && config.RandomSameWeapon) picks.Choose2 = picks.Choose1;
      picks.indexWeaponEnemy = picks.Choose2;
    }
  }
  if (manager && manager->isTryWeapon) {
    int& side = manager->isTryPlayer1 ? config.weaponB : config.weaponR;
    side = manager->idTempWeapon;
    (manager->isTryPlayer1 ? picks.Choose1 : picks.Choose2) = side - 1;
  }
  if (manager && mode == GameMode::QuickPlay) {
    if (manager->curBo != 0) picks.Choose2 = manager->cacheWeaponOnline;
    else manager->cacheWeaponOnline = picks.Choose2;
  }
  picks.blueWeapon = Shown(config.weaponB, picks.Choose1);
  picks.redWeapon = Shown(config.weaponR, picks.Choose2);
  if (manager && mode == GameMode::Survival && manager->isTryWeapon) {
    manager->isTryWeapon = false;
    config.weaponB = profile ? profile->idWeaponGameplay : 0;
  }
  return picks;
}

}  // namespace game
