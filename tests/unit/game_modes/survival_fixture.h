/*
 * Lets tests step a MapSurvivalManager frame by frame. The constructor puts the Manager in a
 * playing state and adds the enemy templates to the default prefab library. StartRun then serves
 * the given table through TableResources, wires the map under an inactive root and activates it.
 * RoundByLevel, ActivePieces and ClearRound read through run, so StartRun has to come first.
 */
#pragma once
// A survival run reduced to its rules: the global manager in survival, a round table read from a
// resource, three arena pieces with two spawn points each, the two items, the player's bar and
// the panels, and enemy templates of three levels that are one plain body each.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/duel/fighter_health_bar.h"
#include "game/modes/survival/ai_survival.h"
#include "game/modes/survival/content_map_survival.h"
#include "game/modes/survival/item_survival.h"
#include "game/modes/survival/map_survival_manager.h"
#include "game/modes/survival/survival_panels.h"

namespace game::testing {

// Serves one text at one fixed path. Any other path reads as absent, so a run cannot pick up a
// file from disk through it.
class TableResources final : public rd::Resources {
 public:
  explicit TableResources(std::string table) : table_(std::move(table)) {}
  std::optional<std::string> ReadText(const std::string& path) const override {
    if (path == kTablePath) return table_;
    return std::nullopt;
  }
  std::string FullPath(const std::string& path) const override { return path; }
  static constexpr const char* kTablePath = "test/rounds.txt";

 private:
  std::string table_;
};

class SurvivalTest : public ::testing::Test {
 protected:
  static constexpr int kLevels = 3;
  static constexpr float kStep = 0.02f;

  SurvivalTest() {
    // Manager's statics outlive a test's world, so leftovers are dropped before a new Manager is
    // made.
    Manager::database.reset();
    Manager::hooks = {};
    manager = world.CreateObject("Manager")->AddComponent<Manager>();
    manager->gameMode = GameMode::Survival;
    manager->gameState = GameState::Playing;
    rd::Services::Of(world).SetPrefs(std::make_unique<rd::MemoryPrefStore>());
    bar = world.CreateObject("Barre gauche")->AddComponent<FighterHealthBar>();
    for (int level = 1; level <= kLevels; ++level) {
      std::string file = "survival_test/enemy_" + std::to_string(level) + ".json";
      // The extra pair of braces around a component or child makes a one-element JSON array
      // holding an object; without it the list would become a plain object. With gravityScale 0
      // the body is not pulled down.
      nlohmann::json doc = {{"name", "Enemy " + std::to_string(level)},
                            {"components", {{{"type", "AISurvival"}, {"level", "HP" + std::to_string(level)}}}},
                            {"children", {{{"name", "Body"}, {"components", {{{"type", "RigidBody"}, {"gravityScale", 0}}}}}}}};
      std::vector<std::string> errors;
      // The default library is shared and outlives the fixture, so each test adds the same three
      // file names again.
      EXPECT_TRUE(rd::PrefabLibrary::Default().Add(file, doc, &errors)) << (errors.empty() ? "" : errors.front());
      templates.push_back(file);
    }
  }
  ~SurvivalTest() override { Manager::hooks = {}; }

  // The run as the template builds it, started on the table given.
  void StartRun(const std::string& table) {
    // Has to be in place before the root is activated, so that the run can find its table when it
    // wakes.
    rd::Services::Of(world).SetResources(std::make_unique<TableResources>(table));
    rd::GameObject* root = world.CreateObject("SurvivalMap");
    root->SetActive(false);  // everything wired before anything wakes
    run = root->AddComponent<MapSurvivalManager>();
    run->textCustomMap = TableResources::kTablePath;
    run->listPrefabAI = templates;
    run->hpPlayer.Reset(bar);
    for (int i = 0; i < 3; ++i) run->listMapSurvival.emplace_back(Piece(*root, i));
    heal = Item(*root, "ItemHeal", TypeItem::Heal);
    shield = Item(*root, "ItemShield", TypeItem::Shield);
    run->itemHeal.Reset(&heal->gameObject());
    run->itemShield.Reset(&shield->gameObject());
    rd::GameObject* ui = world.CreateObject("Panels");
    ui->SetParent(root);
    panels = ui->AddComponent<SurvivalPanels>();
    // All panels start hidden, so a panel that Shown() reports later was turned on by the run.
    for (const char* name : {"StartBanner", "WinBanner", "EndRound", "Shield"}) Child(*ui, name)->SetActive(false);
    panels->noticeStartRound.Reset(ui->Find("StartBanner"));
    panels->noticeWinRound.Reset(ui->Find("WinBanner"));
    panels->popupEndRoundSurvival.Reset(ui->Find("EndRound"));
    panels->effectShield.Reset(ui->Find("Shield"));
    run->panels.Reset(panels);
    root->SetActive(true);
    // Lets one frame pass after waking, so a test begins with a run that has already been updated
    // once.
    Run(kStep);
  }

  rd::GameObject* Child(rd::GameObject& parent, const std::string& name) {
    rd::GameObject* o = world.CreateObject(name);
    o->SetParent(&parent);
    return o;
  }

  rd::GameObject* Piece(rd::GameObject& root, int index) {
    rd::GameObject* piece = Child(root, "Piece " + std::to_string(index));
    auto* content = piece->AddComponent<ContentMapSurvival>();
    for (int s = 0; s < 2; ++s) {
      rd::GameObject* point = Child(*piece, "Spawn " + std::to_string(s));
      // The two points lie at x 10 and x 13, both at y 2, relative to the piece.
      point->transform.SetLocalPosition({10.f + 3 * s, 2});
      content->listPosCreateAI.emplace_back(point);
    }
    content->posItemHeal.Reset(Child(*piece, "Heal place"));
    content->posItemShield.Reset(Child(*piece, "Shield place"));
    return piece;
  }

  ItemSurvival* Item(rd::GameObject& root, const char* name, TypeItem type) {
    rd::GameObject* o = Child(root, name);
    // Inactive in its own right, so activating the root does not show the item, and its type is
    // set before it can wake.
    o->SetActive(false);
    auto* item = o->AddComponent<ItemSurvival>();
    item->type = type;
    return item;
  }

  // The enemies of the current round by level.
  std::map<int, int> RoundByLevel() const {
    std::map<int, int> count;
    // Handles whose enemy is gone and enemies that are inactive are skipped. The level enum counts
    // from zero, so adding one turns value 0 into level 1.
    for (auto& h : run->listAiCurrentRound)
      if (AISurvival* ai = h.get(); ai && ai->gameObject().activeInHierarchy()) ++count[static_cast<int>(ai->level) + 1];
    return count;
  }

  int ActivePieces() const {
    int shown = 0;
    for (auto& p : run->listMapSurvival) shown += p.get() && p.get()->activeSelf() ? 1 : 0;
    return shown;
  }

  void Run(float seconds) {
    // The margin keeps float rounding from adding a frame: for 0.1 seconds t is about 0.1 after
    // five steps, and a value slightly below it would otherwise allow a sixth.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) world.Frame(kStep);
  }

  // Every enemy of the round knocked out and gone, as the fight would do it.
  void ClearRound() {
    // Works on a copy, so the loop stays valid if the run changes its own list while an enemy is
    // being deactivated.
    std::vector<rd::Handle<AISurvival>> all = run->listAiCurrentRound;
    for (auto& h : all)
      if (AISurvival* ai = h.get()) ai->gameObject().SetActive(false);
  }

  // Reads the object's own flag and ignores its parents; an empty handle counts as not shown.
  bool Shown(const rd::Handle<rd::GameObject>& o) const { return o.get() && o.get()->activeSelf(); }

  rd::World world;
  Manager* manager = nullptr;
  FighterHealthBar* bar = nullptr;
  std::vector<std::string> templates;
  MapSurvivalManager* run = nullptr;
  SurvivalPanels* panels = nullptr;
  ItemSurvival *heal = nullptr, *shield = nullptr;
};

}  // namespace game::testing
