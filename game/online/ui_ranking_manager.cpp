/*
 * Fills two ranking boards, online and survival, from one web request each. Start opens the online
 * tab, so that board is asked for at once, while survival waits for its first press. A tab press
 * runs Fetch if the board was never asked for, and Fetch puts up the loading text, starts a
 * patience timer and sends the request. The answer comes back through FillBoard, which builds the
 * rows and settles the status text. Timer and answer meet only in the filled flags, so an answered
 * board never gets the network error.
 */
#include "game/online/ui_ranking_manager.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/online/services_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void UIRankingManager::Fields(UIRankingManager& m, rd::FieldReader& f) {
  f.PrefabFile("itemPrefab", &m.itemPrefab)
      .Ref("contentOnline", &m.contentOnline)
      .Ref("contentSurvival", &m.contentSurvival)
      .Ref("userOnline", &m.userOnline)
      .Ref("userSurvival", &m.userSurvival)
      .Ref("panelGlobal", &m.panelGlobal)
      .Ref("panelSurvival", &m.panelSurvival)
      .Ref("tabOnlineActive", &m.tabOnlineActive)
      .Ref("tabSurvivalActive", &m.tabSurvivalActive)
      .Ref("buttonOnlineTab", &m.buttonOnlineTab)
      .Ref("buttonSurvivalTab", &m.buttonSurvivalTab)
      .Ref("statusOnline", &m.statusOnline)
      .Ref("statusSurvival", &m.statusSurvival)
      .Int("countUserDisplay", &m.countUserDisplay, 1, 100)
      .Float("fetchPatience", &m.fetchPatience, 1, 120);
}

namespace {

void Show(const rd::Handle<rd::GameObject>& o, bool shown) {
  if (rd::GameObject* object = o.live()) object->SetActive(shown);
}

void Show(const rd::Handle<UIRankingItem>& item, bool shown) {
  if (UIRankingItem* i = item.live()) i->gameObject().SetActive(shown);
}

// A null key hides the label instead of writing an empty text. FillBoard relies on this to clear
// the loading line once there are rows.
void Say(const rd::Handle<rd::Label>& label, const char* key) {
  rd::Label* l = label.live();
  if (!l) return;
  l->gameObject().SetActive(key != nullptr);
  if (key) l->text = ResourceManager::GetString(key);
}

}  // namespace

void UIRankingManager::Awake() {
  if (rd::Button* tab = buttonOnlineTab.live()) tab->onClick.AddListener(this, [this] { ButtonOnlineTab(); });
  if (rd::Button* tab = buttonSurvivalTab.live()) tab->onClick.AddListener(this, [this] { ButtonSurvivalTab(); });
}

void UIRankingManager::Start() {
  // The player's own rows wait for a service that knows the player.
  Show(userOnline, false);
  Show(userSurvival, false);
  ButtonOnlineTab();
}

void UIRankingManager::ButtonOnlineTab() {
  // Fetch sets the flag before the answer arrives, so switching tabs back and forth during loading
  // sends no second request.
  if (!isOnlineInit) Fetch(true);
  ShowTab(true);
}

void UIRankingManager::ButtonSurvivalTab() {
  if (!isSurvivalInit) Fetch(false);
  ShowTab(false);
}

void UIRankingManager::ShowTab(bool isOnline) {
  Show(panelGlobal, isOnline);
  Show(tabOnlineActive, isOnline);
  Show(panelSurvival, !isOnline);
  Show(tabSurvivalActive, !isOnline);
}

// Asked once a board: a failed fetch is never answered, so a board still empty when the client
// has given up says the network failed.
void UIRankingManager::Fetch(bool isOnline) {
  (isOnline ? isOnlineInit : isSurvivalInit) = true;
  Say(isOnline ? statusOnline : statusSurvival, "loading");
  Invoke(fetchPatience, [this, isOnline] {
    // An empty answer counts as filled too, so the timer leaves the text for an empty ranking
    // alone.
    if (!(isOnline ? onlineFilled_ : survivalFilled_)) Say(isOnline ? statusOnline : statusSurvival, "toast_network_error");
  });
  // The answer may arrive after the popup is gone. The handle then gives null and the answer is
  // dropped, where a plain captured pointer would dangle.
  rd::Handle<UIRankingManager> self(this);
  ServicesManager::Instance()->GetListHighScore(countUserDisplay, [self, isOnline](const DataRanking& ranking) {
    if (UIRankingManager* m = self.live()) m->FillBoard(ranking, isOnline);
  });
}

// Rows are added and none removed, so this expects one call per board. An answer later than the
// patience time still fills the board, and the status text set here replaces the error.
void UIRankingManager::FillBoard(const DataRanking& ranking, bool isOnline) {
  (isOnline ? onlineFilled_ : survivalFilled_) = true;
  const std::vector<FacebookUser>& entries = isOnline ? ranking.online : ranking.survival;
  rd::GameObject* content = (isOnline ? contentOnline : contentSurvival).live();
  // A negative count is raised to 0 before the cast, since it would otherwise become a huge
  // unsigned number. With a limit of 50, 120 entries give 50 rows and 30 entries give 30.
  size_t shown = std::min(entries.size(), static_cast<size_t>(std::max(countUserDisplay, 0)));
  for (size_t i = 0; content && i < shown; ++i) {
    rd::GameObject* row = itemPrefab.Instantiate(world(), content);
    // Named by board and place in the list, so scripts and tests can find a row.
    if (row) row->name = (isOnline ? "RankingOnline" : "RankingSurvival") + std::to_string(i + 1);
    if (UIRankingItem* item = row ? row->GetComponent<UIRankingItem>() : nullptr) item->Init(entries[i], isOnline, false);
  }
  Say(isOnline ? statusOnline : statusSurvival, shown == 0 ? "ranking_empty" : nullptr);
  UIRankingItem* own = (isOnline ? userOnline : userSurvival).live();
  // An empty name means the service does not know the player, so the own row stays hidden as Start
  // left it.
  if (!own || ranking.user.userName.empty()) return;
  Show(isOnline ? userOnline : userSurvival, true);
  own->Init(ranking.user, isOnline, true);
}

}  // namespace game
