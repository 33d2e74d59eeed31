#pragma once
// The ranking popup: two boards from the web service, quick-play ("online") and survival, each
// fetched the first time its tab opens and kept for the life of the popup. A board lists at most
// countUserDisplay players in the service's order, with the asking player's own row under it
// when the service knows the player.
#include "engine/core/behaviour.h"
#include "engine/core/prefab_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/online/online_records.h"
#include "game/online/ui_ranking_item.h"

namespace rd {
class FieldReader;
}

namespace game {

class UIRankingManager final : public rd::Behaviour {
 public:
  static void Fields(UIRankingManager& m, rd::FieldReader& f);

  rd::PrefabRef itemPrefab;
  rd::Handle<rd::GameObject> contentOnline, contentSurvival;
  rd::Handle<UIRankingItem> userOnline, userSurvival;
  rd::Handle<rd::GameObject> panelGlobal, panelSurvival, tabOnlineActive, tabSurvivalActive;
  rd::Handle<rd::Button> buttonOnlineTab, buttonSurvivalTab;
  // What a board says while it loads, and when it holds nobody.
  rd::Handle<rd::Label> statusOnline, statusSurvival;
  int countUserDisplay = 50;
  // How long a board waits for the service before it says the network failed (the client gives
  // up on a request by then).
  float fetchPatience = 16;
  bool isOnlineInit = false, isSurvivalInit = false;

  void Awake() override;
  void Start() override;
  void ButtonOnlineTab();
  void ButtonSurvivalTab();
  // Fills one board from an answer (at most countUserDisplay rows).
  void FillBoard(const DataRanking& ranking, bool isOnline);

 private:
  void Fetch(bool isOnline);
  bool onlineFilled_ = false, survivalFilled_ = false;
  void ShowTab(bool isOnline);
};

}  // namespace game
