/*
 * Sets up a round in one pass, then holds it until a step countdown ends. The pass reads the match
 * settings from GameManager and shared state from Manager, and falls back to defaults when either
 * is absent. Its order matters: the survival variants set minMap and the settings fill
 * MapSelection before the arena is chosen from both, and the cached revival number is read before
 * the new arena number replaces it. The physics step then counts down and, once only, sets the
 * state to Playing and frees both bodies.
 */
#include "game/duel/game_begin.h"

#include <string>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/force_field.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/services/services.h"
#include "game/arenas/arena_choice.h"
#include "game/arenas/arena_spawner.h"
#include "game/arenas/arena_table.h"
#include "game/arenas/background_switch.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/core/match_reports.h"
#include "game/core/scene_names.h"
#include "game/duel/articulation.h"
#include "game/duel/boundary_zone.h"
#include "game/duel/game_manager.h"

namespace game {

namespace {

// A field that reacted to a red layer reacts to the matching blue one instead.
uint32_t CooperationLayerMask(uint32_t mask) {
  // Moves one bit: from is cleared and to is set. A mask without from stays as it is, and one
  // holding both keeps only to.
  auto swap = [&mask](Layer from, Layer to) {
    if (mask & LayerMask(from)) mask = (mask & ~LayerMask(from)) | LayerMask(to);
  };
  // Blue bits become red ones. The weapon carrying the field has just moved to the blue side
  // itself, so a field aimed at blue fighters would otherwise act on its own side.
  swap(Layer::BlueFighter, Layer::RedFighter);
  swap(Layer::BlueWeapon, Layer::RedWeapon);
  swap(Layer::BlueWeaponSpecial, Layer::RedWeaponSpecial);
  return mask;
}

void Freeze(rd::RigidBody* body, int constraints) {
  if (body) body->SetConstraints(constraints);
}

// Compares exactly, so a red of 0.01 or an alpha below 1 does not count as black.
bool IsExactlyBlack(rd::Color c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 1; }

}  // namespace

void ChangeLayersForCooperation(rd::World& world) {
  for (auto& object : world.objects()) {
    if (object->destroying()) continue;
    Layer layer = AsLayer(object->layer());
    if (layer == Layer::RedFighter) object->SetLayer(LayerNumber(Layer::BlueFighter));
    else if (layer == Layer::RedWeapon) {
      object->SetLayer(LayerNumber(Layer::BlueWeapon));
      for (auto* field : object->GetComponents<rd::ForceField>()) field->SetLayerMask(CooperationLayerMask(field->layerMask()));
    } else if (layer == Layer::RedWeaponSpecial) object->SetLayer(LayerNumber(Layer::BlueWeaponSpecial));
  }
}

void GameBegin::Start() {
  if (Manager* manager = Manager::Existing()) manager->gameState = GameState::CountDown;
  GameManager* config = GameManager::Existing();
  ApplySurvivalVariants(config);
  FreezeFighters();
  // In survival, or without settings, MapSelection keeps the value the scene gave it.
  if (config && !config->Survival) MapSelection = config->map;
  ShowBarsAndScores(config);
  ApplyOutlines(config);
  RandomMap = ChooseArenaNumber(config);
  Spawn(RandomMap);
  if (Manager* manager = Manager::Existing()) {
    // The number is stored before the report goes out, so whoever reads Manager at that point
    // finds this round's arena.
    manager->idMap = RandomMap;
    manager->cacheMapRevivalStoryOnce = RandomMap;
    if (MatchReports* reports = world().context().Get<MatchReports>()) reports->ReportMatchEntered();
  }
}

void GameBegin::ApplySurvivalVariants(const GameManager* config) {
  if (!config || !config->Survival) return;
  minMap = -1;
  if (config->TwoPlayerSurvival)
    ChangeLayersForCooperation(world());
  else if (rd::GameObject* second = TwoPLayer.get())
    second->SetActive(false);  // the survival enemies come from the waves instead
}

void GameBegin::FreezeFighters() {
  Freeze(rbPlayer1.get(), rd::kFreezeAll);
  Freeze(rbPlayer2.get(), rd::kFreezeAll);
}

void GameBegin::ShowBarsAndScores(const GameManager* config) {
  // Survival always plays its own arena, with the survival look: no bars or best-of-three labels.
  if (config && config->Survival) return;
  // Missing settings count as bars on. The bars are only switched on here: with the option off
  // they stay as the scene has them, while the scores are shown either way.
  bool bars = !config || config->HealthBar;
  if (bars) {
    if (auto* left = BarLeft.get()) left->SetActive(true);
    if (auto* right = BarRight.get()) right->SetActive(true);
  }
  Manager* manager = Manager::Existing();
  auto show = [](rd::TextRenderer* label, int score) {
    if (!label) return;
    label->gameObject().SetActive(true);
    label->text = std::to_string(score);
  };
  show(ScoreLeft.get(), manager ? manager->playerBo : 0);
  show(ScoreRight.get(), manager ? manager->enemyBo : 0);
}

// Joint outlines are the objects carrying an Articulation: white on a black fighter, removed
// when the option is off.
void GameBegin::ApplyOutlines(const GameManager* config) {
  if (!config) return;
  auto apply = [this](rd::GameObject* fighter, bool outline, rd::Color skin) {
    if (!fighter) return;
    for (auto* joint : fighter->GetComponentsInChildren<Articulation>(true)) {
      // With the option off the joint's whole object goes, not just its component. With it on, a
      // skin that is not black leaves the joint's colour alone.
      if (!outline)
        world().Destroy(&joint->gameObject());
      else if (IsExactlyBlack(skin))
        joint->SetColor(rd::Color{1, 1, 1, 1});
    }
  };
  apply(Player1.get(), config->Outline1, config->skinColor);
  apply(Player2.get(), config->Outline2, config->skinColor2);
}

int GameBegin::ChooseArenaNumber(const GameManager* config) {
  Manager* manager = Manager::Existing();
  // Gathers all that the choice depends on into one request, so ChooseArena needs neither this
  // object nor the managers. A missing GameManager means no survival and bars on; a missing
  // Manager means no cached arena.
  ArenaRequest request;
  request.survival = config && config->Survival;
  request.asked = ArenaFromCode(MapSelection);
  request.lowest = minMap;
  request.healthBars = !config || config->HealthBar;
  request.inMenuScene = world().activeScene() == kMenuScene;
  request.useRevivalCache = manager && manager->isCacheMap;
  request.revivalCache = manager ? manager->cacheMapRevivalStoryOnce : 0;
  request.tutorial = Manager::database && !Manager::database->isFirstTut;
  ArenaChoice choice = ChooseArena(ArenaTable::Global(), request, rd::Services::Of(world()).random());
  // Dropping the flag keeps a cached arena that has been used up from being asked for again next
  // round.
  if (choice.clearRevivalCache && manager) manager->isCacheMap = false;
  return choice.number;
}

void GameBegin::Spawn(int number) {
  ArenaScene scene;
  scene.strip = SwordCharge.get();
  scene.clouds = Clouds.get();
  scene.sun = Sun.get();
  for (auto& zone : ArenaLimits)
    if (auto* z = zone.get()) scene.zones.push_back(z);
  scene.background = FindBackgroundSwitch();
  std::string error;
  rd::GameObject* spawned = SpawnArena(world(), number, scene, rd::Services::Of(world()).random(), &error);
  // A failed spawn is logged and leaves arena_ empty; the countdown still runs and the round still
  // starts.
  if (!spawned) rd::Log(rd::LogLevel::kError, "ragduel", "arena %d could not be spawned: %s", number, error.c_str());
  arena_.Reset(spawned);
}

void GameBegin::OnClickRate(bool isYes) {
  if (BoundaryZone* zone = world().FindObjectOfType<BoundaryZone>(true)) zone->checkTouch(isYes);
}

BackgroundSwitch* GameBegin::FindBackgroundSwitch() const {
  rd::GameObject* bg = background.get();
  if (!bg) return nullptr;
  // Casts each component in turn and takes the first that is a BackgroundSwitch; null means the
  // arena is spawned without one.
  for (auto* c : bg->GetComponents<rd::Component>())
    if (auto* s = dynamic_cast<BackgroundSwitch*>(c)) return s;
  return nullptr;
}

// The fighters stand still while the countdown runs and are released as it reaches 1, so even a
// designer count of 0 or 1 starts the round.
void GameBegin::FixedUpdate() {
  if (released_) return;
  // A count of 60 reaches 1 on the 59th step, which releases the fighters. Counts of 0, 1 and 2
  // all release on the first step.
  if (count > 0) --count;
  if (count > 1) return;
  released_ = true;
  if (Manager* manager = Manager::Existing()) manager->gameState = GameState::Playing;
  Freeze(rbPlayer1.get(), rd::kFreezeNone);
  Freeze(rbPlayer2.get(), rd::kFreezeNone);
}

void GameBegin::Fields(GameBegin& g, rd::FieldReader& f) {
  // The quoted keys are separate from the member names, so a member can be renamed without
  // touching the key.
  f.Ref("rbjoueur1", &g.rbPlayer1).Ref("rbjoueur2", &g.rbPlayer2);
  f.Int("count", &g.count, 0, 100000).Int("MapSelection", &g.MapSelection, kSurvivalArena, kUnboundedArenaNumber).Int("minMap", &g.minMap, kSurvivalArena, kUnboundedArenaNumber);
  f.Ref("NuageSystem", &g.Clouds).Ref("Soleil", &g.Sun).Ref("SwordCharge", &g.SwordCharge);
  f.RefList("LimiteDeLaMap", &g.ArenaLimits);
  f.Ref("BarreGauche", &g.BarLeft).Ref("BarreDroite", &g.BarRight);
  f.Ref("ScoreGauche", &g.ScoreLeft).Ref("ScoreDroite", &g.ScoreRight);
  f.Ref("Player1", &g.Player1).Ref("Player2", &g.Player2).Ref("TwoPLayer", &g.TwoPLayer);
  f.Ref("camScript", &g.background);
}

}  // namespace game
