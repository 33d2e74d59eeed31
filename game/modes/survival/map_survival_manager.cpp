/*
 * Runs survival rounds from a text table, reusing enemies that have gone inactive. Start loads the
 * table and the enemy templates, and the first physics step calls StartRun, which lays out a piece
 * with CreateMap and fills it with CreateAI. That order matters, since the spawn points are read
 * from the piece that currentMap names. Enemies leave through RemoveAIListCurrentRound, and the
 * one that empties listAiCurrentRound wins the round. NextRound raises currentRound and goes
 * through the same two calls again.
 */
#include "game/modes/survival/map_survival_manager.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/label.h"
#include "game/core/manager.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/player_direction.h"
#include "game/modes/survival/ai_survival.h"
#include "game/modes/survival/content_map_survival.h"
#include "game/modes/survival/survival_panels.h"

namespace game {

namespace {

constexpr const char* kPlayerBar = "Barre gauche";
constexpr const char* kPlayerHead = "Tete";

rd::GameObject* PlayerRoot(rd::World& world) { return world.Find("Perso", true); }

}  // namespace

void MapSurvivalManager::Awake() { world().context().Bind<SurvivalRun>(*this, *this); }

void MapSurvivalManager::OnDestroy() { world().context().Unbind<SurvivalRun>(*this); }

// The template is also spawned outside a run (the arena gallery, a check of the content): it then
// shows its first piece and nothing more.
bool MapSurvivalManager::Running() const {
  // A failed load counts as not running, so StartRun shows the first piece and FixedUpdate skips
  // its aiming and fall checks.
  Manager* m = Manager::Existing();
  return m && m->gameMode == GameMode::Survival && loadError_.empty();
}

// The arena is spawned by the match set-up at its own start, which may come after this one: the
// run begins at the first physics step, when the pieces are there.
void MapSurvivalManager::Start() {
  if (!LoadRun()) rd::Log(rd::LogLevel::kError, "survival", "%s", loadError_.c_str());
}

// Each piece holds its spawn points under "Spawns" and its item places "ItemHealPlace" and
// "ItemShieldPlace"; a piece may also carry its own ContentMapSurvival.
void MapSurvivalManager::FindPieces() {
  // A name that is not found is skipped, so an index into listMapSurvival need not match
  // pieceNames.
  for (const std::string& name : pieceNames)
    if (rd::GameObject* piece = world().Find(name, true)) listMapSurvival.emplace_back(piece);
  for (auto& handle : listMapSurvival) {
    rd::GameObject* piece = handle.get();
    if (!piece || piece->GetComponent<ContentMapSurvival>()) continue;
    auto* content = piece->AddComponent<ContentMapSurvival>();
    if (rd::GameObject* spawns = piece->Find("Spawns"))
      for (rd::GameObject* point : spawns->children()) content->listPosCreateAI.emplace_back(point);
    content->posItemHeal.Reset(piece->Find("ItemHealPlace"));
    content->posItemShield.Reset(piece->Find("ItemShieldPlace"));
  }
}

void MapSurvivalManager::StartRun() {
  started_ = true;
  FindPieces();
  for (auto& piece : listMapSurvival)
    if (rd::GameObject* p = piece.get()) p->SetActive(false);
  if (!Running()) {
    CreateMap(0);
    return;
  }
  // A bar already set from the data wins over the lookup by name.
  if (!hpPlayer)
    if (rd::GameObject* bar = world().Find(kPlayerBar, true)) hpPlayer.Reset(bar->GetComponentInChildren<FighterHealthBar>(true));
  if (FighterHealthBar* bar = hpPlayer.get()) {
    bar->SurvivalModeOff = false;
    // Parents are switched on as well, since the bar may sit under a hidden one.
    for (rd::GameObject* o = &bar->gameObject(); o; o = o->parent()) o->SetActive(true);
  }
  // Every piece is laid out around where the player's head starts: the next piece goes there.
  if (rd::GameObject* head = world().Find(kPlayerHead)) posStartPlayer = head->transform.position() - posCreateMap;
  listAiCurrentRound.clear();
  currentRound = 1;
  CreateMap(-1);
  CreateAI();
  if (SurvivalPanels* ui = panels.get()) ui->StartRoundSurvival();
}

bool MapSurvivalManager::LoadRun() {
  std::optional<std::string> text = rd::Services::Of(world()).resources().ReadText(textCustomMap);
  if (!text) {
    loadError_ = "cannot read the round table \"" + textCustomMap + "\"";
    return false;
  }
  std::string why;
  // The template count bounds numberAI, so a round cannot ask for a level that has no template.
  std::optional<std::vector<CustomMap>> table = ParseRoundTable(*text, static_cast<int>(listPrefabAI.size()), &why);
  if (!table) {
    loadError_ = textCustomMap + ": " + why;
    return false;
  }
  customMap = std::move(*table);
  for (const std::string& file : listPrefabAI) {
    std::vector<std::string> errors;
    std::shared_ptr<const rd::Prefab> prefab = rd::PrefabLibrary::Default().Load(file, &errors);
    if (!prefab) {
      // Templates loaded so far stay in templates_, but the error text keeps Running false, so
      // StartRun stops before CreateAI.
      loadError_ = "enemy template " + file + ": " + (errors.empty() ? "does not load" : errors.front());
      return false;
    }
    templates_.push_back(std::move(prefab));
  }
  listAISurvival.clear();
  // One pool per template, in the same order: level L sits at index L - 1 in both lists, which
  // lets GetAI check its range once.
  for (size_t i = 0; i < templates_.size(); ++i) listAISurvival.push_back({static_cast<int>(i) + 1, {}});
  return true;
}

rd::GameObject* MapSurvivalManager::Piece(int index) const {
  if (index < 0 || index >= static_cast<int>(listMapSurvival.size())) return nullptr;
  return listMapSurvival[index].get();
}

void MapSurvivalManager::CreateMap(int index) {
  // The old piece is hidden first because the draw may pick it again: hiding it after the new one
  // is shown would leave no arena.
  if (rd::GameObject* old = Piece(currentMap)) old->SetActive(false);
  if (index == -1 && !listMapSurvival.empty())
    index = rd::Services::Of(world()).Stream("survival_piece").Range(0, static_cast<int>(listMapSurvival.size()));
  rd::GameObject* piece = Piece(index);
  if (!piece) return;
  currentMap = index;
  piece->transform.SetPosition(posCreateMap);
  piece->SetActive(true);
  const ContentMapSurvival* content = piece->GetComponent<ContentMapSurvival>();
  auto place = [](const rd::Handle<rd::GameObject>& item, const rd::Handle<rd::GameObject>& at) {
    rd::GameObject* i = item.get();
    rd::GameObject* p = at.get();
    if (!i || !p) return;
    // Moved before it is shown, because ItemSurvival reads its resting height when enabled.
    i->transform.SetPosition(p->transform.position());
    i->SetActive(true);
  };
  if (content) {
    place(itemHeal, content->posItemHeal);
    place(itemShield, content->posItemShield);
  }
}

rd::Vec2 MapSurvivalManager::SpawnPoint() {
  rd::GameObject* piece = Piece(currentMap);
  const ContentMapSurvival* content = piece ? piece->GetComponent<ContentMapSurvival>() : nullptr;
  // Without spawn points, enemies start at the piece's origin, which CreateMap puts at
  // posCreateMap.
  if (!content || content->listPosCreateAI.empty()) return posCreateMap;
  int pick = rd::Services::Of(world()).Stream("survival_spawn").Range(0, static_cast<int>(content->listPosCreateAI.size()));
  rd::GameObject* point = content->listPosCreateAI[pick].get();
  return point ? point->transform.position() : posCreateMap;
}

rd::GameObject* MapSurvivalManager::PlayerTorso() const {
  rd::GameObject* player = PlayerRoot(world());
  return player ? player->Find("Corps") : nullptr;
}

void MapSurvivalManager::CreateAI() {
  listAiCurrentRound.clear();
  roundWon_ = false;
  RoundWave wave = WaveOfRound(customMap, currentRound);
  rd::GameObject* chase = PlayerTorso();
  // A wave of 3 levels with 2 per level spawns levels 1, 1, 2, 2, 3, 3.
  for (int level = 1; level <= wave.levels; ++level)
    for (int i = 0; i < wave.perLevel; ++i) {
      rd::GameObject* enemy = GetAI(level);
      AISurvival* ai = enemy ? enemy->GetComponent<AISurvival>() : nullptr;
      if (!ai) continue;
      // Activated before the next GetAI call, which hands out the first inactive copy: left
      // hidden, this one would be given out twice.
      enemy->SetActive(true);
      ai->Spawn(SpawnPoint(), chase);
      listAiCurrentRound.emplace_back(ai);
    }
  // The total is the planned wave, while the number left counts the enemies in the list.
  ShowCounts(wave.total());
}

rd::GameObject* MapSurvivalManager::GetAI(int level) {
  if (level < 1 || level > static_cast<int>(templates_.size())) return nullptr;
  ListAISurvival& pool = listAISurvival[level - 1];
  for (auto& handle : pool.listAI)
    if (rd::GameObject* o = handle.get(); o && !o->activeSelf()) return o;
  // SpawnPoint draws a pick here and CreateAI draws another for the placement, so a new copy uses
  // up one more number of the "survival_spawn" stream than a reused one.
  rd::GameObject* copy = rd::Instantiate(world(), *templates_[level - 1], SpawnPoint(), 0, enemies.get());
  if (!copy) return nullptr;
  copy->SetActive(false);  // shown by CreateAI once placed
  pool.listAI.emplace_back(copy);
  return copy;
}

void MapSurvivalManager::ShowCounts(int total) {
  if (rd::Label* sum = textSumEnemy.get()) sum->text = std::to_string(total);
  if (rd::Label* left = textCurrentEnemy.get()) left->text = std::to_string(enemiesLeft());
}

void MapSurvivalManager::RemoveAIListCurrentRound(AISurvival& enemy) {
  auto it = std::find_if(listAiCurrentRound.begin(), listAiCurrentRound.end(),
                         [&enemy](const rd::Handle<AISurvival>& h) { return h.get() == &enemy; });
  if (it == listAiCurrentRound.end()) return;
  // Erasing invalidates iterators, so no loop over listAiCurrentRound may lead here.
  listAiCurrentRound.erase(it);
  if (rd::Label* left = textCurrentEnemy.get()) left->text = std::to_string(enemiesLeft());
  if (!listAiCurrentRound.empty() || roundWon_) return;
  // Set before the panel is called, and kept until the next CreateAI: ResetRound reads it to show
  // the win panel again after a revival.
  roundWon_ = true;
  if (SurvivalPanels* ui = panels.get()) ui->WinRoundSurvival();
}

// Pauses the enemies but keeps them in the list, so ResetRound can set the same ones going again.
void MapSurvivalManager::RemoveAllListCurrentAI() {
  for (auto& h : listAiCurrentRound)
    if (AISurvival* ai = h.get()) ai->SetPaused(true);
}

void MapSurvivalManager::ResetRound() {
  // The player has to be back on the piece before the next physics step: with the head still below
  // the fall depth, CheckPlayerFall would damage the revived player again.
  ReturnFallenPlayer();
  for (auto& h : listAiCurrentRound)
    if (AISurvival* ai = h.get()) ai->SetPaused(false);
  SurvivalPanels* ui = panels.get();
  if (!ui) return;
  ui->StartRoundSurvival();
  // The last enemy went down as the player did: the round was won, so its panel is still owed.
  if (roundWon_ && listAiCurrentRound.empty()) ui->WinRoundSurvival();
}

void MapSurvivalManager::NextRound() {
  // Raised before CreateAI, which looks up the wave by this number: after round 1 comes the
  // table's second row, or its last if there is no second.
  currentRound += 1;
  CreateMap(-1);
  CreateAI();
  if (SurvivalPanels* ui = panels.get()) ui->StartRoundSurvival();
}

void MapSurvivalManager::Fields(MapSurvivalManager& m, rd::FieldReader& f) {
  f.StringList("listMapSurvival", &m.pieceNames).StringList("listPrefabAI", &m.listPrefabAI);
  f.String("textCustomMap", &m.textCustomMap);
  f.Ref("textCurrentEnemy", &m.textCurrentEnemy).Ref("textSumEnemy", &m.textSumEnemy).Ref("hpPlayer", &m.hpPlayer);
  f.Ref("itemHeal", &m.itemHeal).Ref("itemShield", &m.itemShield).Ref("enemies", &m.enemies).Ref("panels", &m.panels);
  f.Vec2("posStartPlayer", &m.posStartPlayer).Vec2("posCreateMap", &m.posCreateMap);
}

}  // namespace game
