#pragma once
// The HUD fixture with the manager's round ends wired to it, two health bars to read, a profile
// with coins, and scenes that only count how often they were asked for, so a test can see what a
// button starts without the scene switch taking the HUD away.
#include <map>

#include "game/duel/fighter_health_bar.h"
#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {

class EndTest : public HudTest {
 protected:
  static constexpr int kStartCoins = 1000;

  FighterHealthBar* blue = nullptr;
  FighterHealthBar* red = nullptr;
  std::map<std::string, int> loads;

  EndTest() {
    Manager::database->SetCoin(kStartCoins);
    Manager::database->weapons.assign(20, CharacterDB());
    blue = Bar("BarBlue");
    red = Bar("BarRed");
    hud->hpPlayer.Reset(blue);
    hud->hpEnemy.Reset(red);
    for (const char* scene : {"GamePlay", "Menu1", "StoryMode"})
      world.RegisterScene(scene, [this, scene](rd::World&) { ++loads[scene]; });
  }

  // Switched off so its own round-end rules stay out of the way: only its health is read.
  FighterHealthBar* Bar(const char* name) {
    rd::GameObject* o = world.CreateObject(name);
    o->SetActive(false);
    return o->AddComponent<FighterHealthBar>();
  }

  // Ends a round the way the fight does, with both bars as given.
  void EndRound(bool playerWins, float hpBlue, float hpRed) {
    blue->Hp = hpBlue;
    red->Hp = hpRed;
    manager->gameState = GameState::Playing;
    manager->EndStoryMode(playerWins);
  }
  int Coins() { return Manager::database->Coin(); }
  static constexpr const char* kPanel = "EndGame/Content/Panel/";
  std::string PanelText(const std::string& path) { return Part((kPanel + path).c_str())->GetComponent<rd::Label>()->text; }
  bool PanelShown(const std::string& path) { return Shown((kPanel + path).c_str()); }
  void PressPanel(const std::string& path) { Press((kPanel + path).c_str()); }
};

}  // namespace game::testing
