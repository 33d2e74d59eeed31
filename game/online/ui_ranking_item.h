#pragma once
// One row of a ranking board: place (a medal for the first three), picture, flag, name, the
// player's most played character and weapon, and two figures: matches and win rate on the
// online board, best round and runs on the survival board.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/weapon_pictures.h"
#include "game/online/online_records.h"

namespace rd {
class FieldReader;
}

namespace game {

class UIRankingItem final : public rd::Behaviour {
 public:
  static void Fields(UIRankingItem& item, rd::FieldReader& f);
  static constexpr int kMedals = 3;

  rd::Handle<rd::Image> imgAvatar, imgFlag, imgTopCharacter, imgTopWeapon;
  rd::Handle<rd::Label> textName, textTotal, textWinrate, textIndexRanking;
  rd::Handle<rd::GameObject> indexRanking;  // holds the medals of places 1, 2 and 3, in order
  FacebookUser data;

  // A list row places by `position`; the player's own row by its place on that board.
  void Init(const FacebookUser& user, bool isOnline, bool isUser);

  // The place a row shows: a medal (0 to 2) for places 1 to 3, else the number written out; a
  // place below 1 (unknown) shows neither.
  struct Place {
    int medal = -1;
    std::string label;
  };
  static Place PlaceOf(int place);

 private:
  void ShowPlace(int place);
  void ShowPicture();
  void ShowWeapon(const WeaponPicture* picture);
};

}  // namespace game
