/*
 * Builds temporary scenes of dressed fighters and preview figures in the gallery's world and
 * captures each as a picture. The drawing functions share one pattern: create a parent object,
 * place and label the figures under it, add a camera, capture, then destroy parent and camera and
 * run one more frame. Fighters come from prefabs and are dressed by DressAll, while previews are
 * rigs that take their skin directly.
 */
#include "game/duel/character_gallery.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/gallery.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/core/display_names.h"
#include "game/core/game_setup.h"
#include "game/duel/reskin_character.h"

namespace game {

namespace {

constexpr int kColumns = 11;
constexpr size_t kCloseUpColumns = 6;
constexpr float kColumnStep = 1.8f, kRowStep = 3.4f;
// Indexed by wing number minus one, so it needs an entry for each wing that DrawWings goes
// through.
const char* const kWingShowcase[] = {"char_stickman", "char_captain", "char_knight", "char_robot"};

// Falls back to a single id when the catalogue cannot be loaded or lists nobody, so the sheets
// have at least one figure to show.
std::vector<std::string> Roster(rd::World& world) {
  std::optional<Setting> setting = LoadCatalogue(world, nullptr);
  if (setting && !setting->listIdCharacter.empty()) return setting->listIdCharacter;
  return {"char_stickman"};
}

// The name players read, with the id itself as a last resort so a sheet never shows a blank.
std::string RosterName(const std::string& id) { return CharacterDisplayName(id, id); }

// Columns are centred on x = 0 and rows run downwards. With 11 columns, index 0 lies at x = -9,
// index 10 at x = 9, and index 11 starts the second row at y = -3.4. The row relies on integer
// division.
rd::Vec2 Cell(int i, int columns) {
  return {(i % columns - (columns - 1) / 2.f) * kColumnStep, -(i / columns) * kRowStep};
}

// The caller owns the camera and must destroy it after the capture, or it would still be there for
// the next sheet.
rd::GameObject* Camera(rd::World& world, rd::Vec2 centre, float size) {
  rd::GameObject* camera = world.CreateObject("Gallery Camera");
  camera->transform.SetPosition(centre);
  auto* view = camera->AddComponent<rd::Camera>();
  view->size = size;
  view->background = rd::Color::Rgb(0x8a9bb0);
  return camera;
}

// The label is a child of the figure, so it follows the figure's position and goes when the sheet
// is destroyed.
void Label(rd::World& world, rd::GameObject* parent, const std::string& text) {
  rd::GameObject* o = world.CreateObject("Nom", parent);
  o->transform.SetLocalPosition({0, -0.3f});
  auto* label = o->AddComponent<rd::TextRenderer>();
  label->text = text;
  label->characterSize = 0.22f;
}

// A fighter standing still: every body pinned where the prefab puts it.
rd::GameObject* Fighter(rd::World& world, bool blue, rd::Vec2 at, rd::GameObject* sheet) {
  const char* file = blue ? "fighter_blue.json" : "fighter_red.json";
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(file, &errors);
  // Errors are logged even when a prefab was loaded; only a missing prefab makes the result null.
  for (auto& e : errors) rd::Log(rd::LogLevel::kError, "characters gallery", "%s", e.c_str());
  if (!prefab) return nullptr;
  rd::GameObject* fighter = rd::Instantiate(world, *prefab, at, 0, sheet);
  // Static bodies are not moved by gravity or forces, so the pose holds through the frames run for
  // dressing and capture.
  for (auto* body : fighter->GetComponentsInChildren<rd::RigidBody>(true)) body->SetBodyType(rd::BodyType::kStatic);
  return fighter;
}

// Dressing waits for the fighters' own start, which would otherwise put the default look back.
void DressAll(rd::World& world, const std::vector<std::pair<rd::GameObject*, std::string>>& fighters, int wing) {
  world.Frame(0.02f);
  for (auto& [fighter, id] : fighters) {
    // A null fighter is accepted here because DrawWings adds its pairs without checking them.
    auto* skin = fighter ? fighter->GetComponent<ReSkinCharacter>() : nullptr;
    if (!skin) continue;
    skin->Dress(id);
    skin->SetupFxHotCharacter();
    // Wings are numbered from 1, so slot 0 is left alone, and passing wing 0 hides all the others.
    for (size_t k = 1; k < skin->listWings.size(); ++k)
      if (rd::GameObject* o = skin->listWings[k].get()) o->SetActive(int(k) == wing);
  }
}

// Fighters in rows of `columns`, dressed as the ids in order.
void DrawSheet(rd::Gallery& gallery, bool blue, const std::vector<std::string>& ids, int columns,
               const std::string& name) {
  rd::World& world = gallery.world();
  rd::GameObject* sheet = world.CreateObject("Roster");
  std::vector<std::pair<rd::GameObject*, std::string>> fighters;
  for (size_t i = 0; i < ids.size(); ++i) {
    rd::GameObject* fighter = Fighter(world, blue, Cell(int(i), columns), sheet);
    // The cell comes from the index, so a fighter that failed to load leaves a gap and the others
    // keep their places.
    if (!fighter) continue;
    Label(world, fighter, RosterName(ids[i]));
    fighters.emplace_back(fighter, ids[i]);
  }
  DressAll(world, fighters, 0);
  // Rounds up, so a partly filled row counts: 23 ids in 11 columns give (23 + 10) / 11 = 3 rows.
  int rows = (int(ids.size()) + columns - 1) / columns;
  // Wide enough for the columns on a 16:9 picture, tall enough for the rows.
  float size = std::max(columns * kColumnStep / 2 / (16.f / 9.f), rows * kRowStep / 2 + 0.2f);
  // Size stands for half the picture's height. Eleven columns need 19.8 / 2 / (16 / 9), about
  // 5.57, and three rows need 5.3, so there the columns decide. The centre moves down by half the
  // height of the rows, 3.4 for three of them.
  rd::GameObject* camera = Camera(world, {0, 1.15f - (rows - 1) * kRowStep / 2}, size);
  gallery.Capture(name, 40);
  world.Destroy(sheet);
  world.Destroy(camera);
  world.Frame(0.02f);
}

void DrawRoster(rd::Gallery& gallery, bool blue) {
  std::vector<std::string> roster = Roster(gallery.world());
  const char* team = blue ? "blue" : "red";
  DrawSheet(gallery, blue, roster, kColumns, std::string("roster_") + team);
  // Cuts the roster into groups of six, with part numbers from 1 for the picture names: 14 ids
  // give groups of 6, 6 and 2.
  for (size_t from = 0, part = 1; from < roster.size(); from += kCloseUpColumns, ++part) {
    // The min keeps the end of the last, shorter group inside the roster.
    std::vector<std::string> few(roster.begin() + from, roster.begin() + std::min(roster.size(), from + kCloseUpColumns));
    DrawSheet(gallery, blue, few, kCloseUpColumns, "closeup_" + std::string(team) + "_" + std::to_string(part));
  }
}

void DrawWings(rd::Gallery& gallery) {
  rd::World& world = gallery.world();
  rd::GameObject* sheet = world.CreateObject("Wings");
  for (int wing = 1; wing <= 4; ++wing) {
    std::vector<std::pair<rd::GameObject*, std::string>> pair;
    // Spreads the four pairs evenly around the centre, at x = -6.3, -2.1, 2.1 and 6.3, with blue
    // 0.9 to the left and red 0.9 to the right.
    float x = (wing - 2.5f) * 4.2f;
    const char* id = kWingShowcase[wing - 1];
    pair.emplace_back(Fighter(world, true, {x - 0.9f, 0}, sheet), id);
    pair.emplace_back(Fighter(world, false, {x + 0.9f, 0}, sheet), id);
    if (pair[0].first) Label(world, pair[0].first, "wing " + std::to_string(wing));
    // Called once per pair because DressAll gives the same wing to all the fighters it receives.
    DressAll(world, pair, wing);
  }
  rd::GameObject* camera = Camera(world, {0, 1.2f}, 4.8f);
  gallery.Capture("wings", 2);
  world.Destroy(sheet);
  world.Destroy(camera);
  world.Frame(0.02f);
}

void DrawPreviews(rd::Gallery& gallery) {
  rd::World& world = gallery.world();
  rd::GameObject* sheet = world.CreateObject("Previews");
  std::vector<std::string> roster = Roster(world);
  for (size_t i = 0; i < roster.size(); ++i) {
    rd::GameObject* o = world.CreateObject("Preview", sheet);
    o->transform.SetPosition(Cell(int(i), kColumns));
    auto* rig = o->AddComponent<rd::RigRenderer>();
    rig->SetSkin("Char/" + roster[i]);
    rig->PlayAnimation("idle", true);
    // Every sixth figure wears a wing, going round the four in turn: index 5 gets wing_1, 11 gets
    // wing_2, 23 gets wing_4 and 29 gets wing_1 again.
    rig->wing = i % 6 == 5 ? "wing_" + std::to_string(1 + (i / 6) % 4) : "";
    Label(world, o, RosterName(roster[i]));
  }
  // This view is fixed, unlike the one in DrawSheet, so a longer roster does not widen it.
  rd::GameObject* camera = Camera(world, {0, -0.75f}, 5.7f);
  gallery.Capture("previews", 10);
  world.Destroy(sheet);
  world.Destroy(camera);
  world.Frame(0.02f);
}

}  // namespace

void RegisterCharacterGallery() {
  // The four parts draw into the same world one after another, so each has to remove its own
  // objects before the next begins.
  rd::RegisterGallerySection("characters", [](rd::Gallery& gallery) {
    DrawRoster(gallery, true);
    DrawRoster(gallery, false);
    DrawWings(gallery);
    DrawPreviews(gallery);
  });
}

}  // namespace game
