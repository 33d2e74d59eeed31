/*
 * Plays the free chest and then the slot machine through fixed outcomes and has the camera picture
 * each one. For each outcome a ChosenNumbers takes the place of the random stream, the coin button
 * is pressed, and the prize is closed again after its picture. The draws are used up in the order
 * the screen asks for them, so a change to that order changes which prize is shown.
 */
#include "game/rewards/rewards_gallery.h"

#include <algorithm>
#include <deque>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/rewards/chest/ui_free_chest_manager.h"
#include "game/rewards/slot/slot_machine.h"

namespace game {

namespace {

// The draws of one shown outcome, each held within the range asked for.
class ChosenNumbers final : public WholeNumbers {
 public:
  explicit ChosenNumbers(std::initializer_list<int> numbers) : numbers_(numbers) {}
  int Between(int min, int max) override {
    // A script that has run out answers min. Otherwise the number is held in range: 95 asked for
    // between 1 and 50 gives 50. The inner max keeps the bounds in order, which std::clamp
    // requires.
    if (numbers_.empty()) return min;
    int n = numbers_.front();
    numbers_.pop_front();
    return std::clamp(n, min, std::max(min, max));
  }

 private:
  std::deque<int> numbers_;
};

// The draws only view an array that lives as long as the outcomes list, so they must not be kept
// beyond it; ChosenNumbers copies them.
struct Outcome {
  const char* screen;
  std::initializer_list<int> draws;
};

void ChestScreens(UIFreeChestManager& chest, const GalleryCamera& camera) {
  chest.Open();
  camera.shot("chest", camera.second / 2);
  const Outcome outcomes[] = {
      {"chest_coins", {10, 4}},       {"chest_gems", {95, 3}},         {"chest_weapon", {60, 20}},
      {"chest_character", {80, 14}},  {"chest_reopen", {60, 0}},  // weapon 1 is every player's own
  };
  for (const Outcome& o : outcomes) {
    ChosenNumbers numbers(o.draws);
    chest.numbers = &numbers;
    chest.ButtonOpenChestByCoin();
    camera.shot(o.screen, camera.second / 2);
    chest.ButtonCloseFreeChest();
    camera.wait(camera.second);
    // Cleared before the turn ends, because numbers is destroyed there and a later draw would use
    // a dead object.
    chest.numbers = nullptr;
  }
  chest.Close();
  camera.wait(camera.second / 2);
}

void SlotScreens(SlotMachine& machine, const GalleryCamera& camera) {
  machine.Open();
  camera.shot("slot_idle", camera.second / 2);
  const Outcome outcomes[] = {
      {"slot_prize_coins", {2, 0, 8, 8, 1, 10}},  {"slot_jackpot_coins", {0, 10, 10, 7}},
      {"slot_jackpot_gems", {2, 15, 19, 10}},     {"slot_jackpot_weapon", {1, 10, 15, 0}},
      {"slot_jackpot_character", {3, 15, 17, 0}},
  };
  bool first = true;
  for (const Outcome& o : outcomes) {
    ChosenNumbers numbers(o.draws);
    machine.numbers = &numbers;
    machine.countForceAds = 0;  // no interstitial over the pictures
    machine.ButtonCoin();
    if (first) camera.shot("slot_spinning", camera.second * 3 / 2);
    // The first outcome counts the spinning picture as part of its seven seconds: with second at
    // 60 it waits 420 - 90 = 330, the others 420.
    camera.wait(camera.second * 7 - (first ? camera.second * 3 / 2 : 0));
    camera.shot(o.screen, 1);
    machine.ClosePopupReward();
    camera.wait(camera.second / 2);
    machine.numbers = nullptr;
    first = false;
  }
  machine.CloseSlotMachine();
  camera.wait(camera.second / 2);
}

}  // namespace

void CaptureRewardScreens(rd::World& world, const GalleryCamera& camera) {
  // The balance is replaced, not added to, and is not put back afterwards.
  if (Manager::database) Manager::database->_coin = 100000;
  rd::Services::Of(world).prefs().SetInt(GameParameter::FirstSlotMachine, 1);
  if (auto* chest = world.FindObjectOfType<UIFreeChestManager>(true)) ChestScreens(*chest, camera);
  if (auto* machine = world.FindObjectOfType<SlotMachine>(true)) SlotScreens(*machine, camera);
}

}  // namespace game
