#pragma once
// The shop's free-weapon offer: one of the featured weapons the player does not own yet, drawn
// anew each time the shop opens, earned by watching rewarded videos. Each weapon keeps its own
// count of watched videos between offers; the last video unlocks it and pays a coin bonus.
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/menu_reward_panels.h"

namespace game {

class WholeNumbers;

class ShopManager final : public rd::Singleton<ShopManager>, public ShopPanel {
 public:
  static void Fields(ShopManager& s, rd::FieldReader& f);
  static constexpr int kEarnedCoins = 5000;
  static constexpr int kAnchorEarnedCoins = 10;  // the menu's fly-in origin for the bonus
  static constexpr int kDefaultVideoPrice = 3;    // for a weapon without a collection tile

  std::vector<int> listFreeWeapon = {34, 38, 32, 33, 36};  // weapon list indexes, in offer order
  std::vector<int> listRandomFreeWeapon;                   // the featured weapons still locked
  int currentFreeWeapon = -1;                              // on offer; -1 while none is

  rd::Handle<rd::GameObject> panelFreeWeapon, buttonWatch, buttonClose;
  rd::Handle<rd::GameObject> panelAllOwned;  // shown instead of the offer once all are owned
  rd::Handle<rd::Label> textNameAdsWeapon, textCountAdsWeapon;
  rd::Handle<rd::Label> textOffer;  // how many videos the weapon takes
  rd::Handle<rd::Image> imageWeapon;  // the offered weapon's picture
  float pictureSide = 260;            // its square, in reference pixels

  void Awake() override;
  void RefreshOffer() override { CheckFreePack(); }

  // Draws the offer; with every featured weapon owned the offer panel hides.
  void CheckFreePack();
  void CheckFreePack(WholeNumbers& numbers);
  void WatchAdsFreeWeapon();
  // One watched video toward `weapon`; the last one unlocks it, pays the bonus, shows the gift
  // panel and draws a new offer. Every count is stored at once.
  void CountVideo(int weapon);

  // The videos `weapon` costs: its collection tile's price.
  static int VideoPrice(int weapon);

 private:
  void ShowOffer(int weapon);
};

}  // namespace game
