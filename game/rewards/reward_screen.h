#pragma once
// What the chest and the slot machine share around their draws: a popup of the menu whose
// numbers come from the "rewards" random stream (or a test's script), with the click, toast,
// video and picture helpers both use.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/menu_popup.h"
#include "game/rewards/reward_draw.h"

namespace game {

class RewardScreen : public MenuPopup {
 public:
  // Tests answer the draws from a script; unset, the game's random stream answers.
  WholeNumbers* numbers = nullptr;

 protected:
  WholeNumbers& Numbers();
  // Calls action when the button is pressed (no button: nothing).
  void OnPress(const rd::Handle<rd::GameObject>& button, std::function<void()> action);
  // A rewarded video at placement; watched runs only after it was seen to the end.
  void Video(const char* placement, std::function<void()> watched);
  // "Not enough coins!" and the free-coin popup, when the profile holds less than price; false then.
  bool CanPay(int price);
  // Makes way for the free-coin popup, which the menu draws beneath this screen.
  virtual void LeaveForFreeCoins() { Close(); }

 private:
  std::optional<StreamNumbers> stream_;
};

// The catalogue's character at a position; null outside the catalogue or without the manager.
const std::string* CharacterAt(int position);
const std::vector<std::string>& CatalogueCharacterIds();
// The counters' fly-ins a prize owes, from the reward anchors (coins 3, gems 4); 0 owes none.
void FlyInPrize(int coins, int gems);
// After a charge: the coin counter shows the balance less the coins still to fly in.
void ShowCoinsBeforeFlyIn(int owedCoins);
void SetShown(const rd::Handle<rd::GameObject>& object, bool shown);
void SetText(const rd::Handle<rd::Label>& label, const std::string& text);
void SetInteractable(const rd::Handle<rd::GameObject>& button, bool interactable);
// Shows a weapon (by index) on a prize picture, in the weapon's own box.
void ShowWeaponPicture(rd::Image& picture, int index);
// The picture of a character (by id) on its prize panel.
std::string CharacterPicture(const std::string& id);

}  // namespace game
