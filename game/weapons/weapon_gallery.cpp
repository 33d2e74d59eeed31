/*
 * Draws the weapons for the gallery: one sheet of the catalogue, then pairs of fighters holding
 * chosen weapons. RegisterWeaponGallery registers the section; its callback runs DrawCatalogue
 * first, the only function here to call PrepareWeapons, and then DrawDuel once per picture. The
 * drawings share one world, so each builds its own objects and camera, captures, destroys them and
 * runs a frame before the next begins.
 */
#include "game/weapons/weapon_gallery.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/gallery.h"
#include "engine/render/text_renderer.h"
#include "game/core/display_names.h"
#include "game/core/game_setup.h"
#include "game/core/layer.h"
#include "game/core/weapon_catalogue.h"
#include "game/weapons/attach_weapon.h"

namespace game {

namespace {

constexpr int kColumns = 8;
constexpr float kColumnStep = 1.7f, kRowStep = 3.2f;

rd::GameObject* GalleryCamera(rd::World& world, rd::Vec2 centre, float size) {
  rd::GameObject* camera = world.CreateObject("Gallery Camera");
  camera->transform.SetPosition(centre);
  auto* view = camera->AddComponent<rd::Camera>();
  view->size = size;
  view->background = rd::Color::Rgb(0x6b7d90);
  return camera;
}

// The label is a child of the weapon, 0.45 below its origin, so it goes where the weapon goes.
void Label(rd::World& world, rd::GameObject* parent, const std::string& text) {
  rd::GameObject* o = world.CreateObject("Nom", parent);
  o->transform.SetLocalPosition({0, -0.45f});
  auto* label = o->AddComponent<rd::TextRenderer>();
  label->text = text;
  label->characterSize = 0.22f;
}

void DrawCatalogue(rd::Gallery& gallery) {
  rd::World& world = gallery.world();
  PrepareWeapons();
  std::optional<Setting> catalogue = LoadCatalogue(world, nullptr);
  rd::GameObject* sheet = world.CreateObject("Weapons");
  for (const WeaponSlots& row : WeaponCatalogue::Global().rows()) {
    auto prefab = rd::PrefabLibrary::Default().Load(std::string(row.prefab));
    // The cell comes from the row's number, so a prefab that fails to load leaves a gap and the
    // others keep their places.
    if (!prefab) continue;
    int i = row.number - 1;
    // Centres eight columns on x = 0 and stacks the rows downward: number 1 lands at (-5.95, 0)
    // and number 10 at (-4.25, -3.2). The row is an integer division, done before the
    // multiplication.
    rd::Vec2 at{(i % kColumns - (kColumns - 1) / 2.f) * kColumnStep, -(i / kColumns) * kRowStep};
    rd::GameObject* weapon = rd::Instantiate(world, *prefab, at, 0, sheet);
    // Static, so that the weapons stay in their cells instead of moving with the physics.
    weapon->GetComponent<rd::RigidBody>()->SetBodyType(rd::BodyType::kStatic);
    // The scene data's stem is never a player's word: without the settings, the row's own name.
    std::string name = catalogue ? WeaponDisplayName(*catalogue, i) : std::string(row.name);
    Label(world, weapon, std::to_string(row.number) + " " + name);
  }
  rd::GameObject* camera = GalleryCamera(world, {0, -6.3f}, 8.2f);
  gallery.Capture("weapons_catalogue", 1);
  // The weapons and their labels hang under the sheet, so destroying it removes them too.
  world.Destroy(sheet);
  world.Destroy(camera);
  world.Frame(0.02f);
}

rd::GameObject* Place(rd::World& world, const char* file, rd::Vec2 at) {
  auto prefab = rd::PrefabLibrary::Default().Load(file);
  return prefab ? rd::Instantiate(world, *prefab, at, 0) : nullptr;
}

// The blade turned from the hand straight into the red head: the bar drains, blood flies.
void PressIntoHead(rd::GameObject& weapon, rd::GameObject& red) {
  rd::GameObject* head = red.FindDeep("Tete (3)");
  auto* body = weapon.GetComponent<rd::RigidBody>();
  if (!head || !body) return;
  rd::Vec2 toward = head->transform.position() - body->position();
  // atan2 measures from the x axis while the blade points along y at rotation 0, hence the 90
  // taken off: a head straight to the right gives -90, one straight above gives 0.
  body->SetRotation(std::atan2(toward.y, toward.x) * 180 / 3.14159265f - 90);
}

void DrawDuel(rd::Gallery& gallery, int blueWeapon, int redWeapon, const std::string& name, bool hit) {
  rd::World& world = gallery.world();
  auto blue = rd::PrefabLibrary::Default().Load("fighter_blue.json");
  auto red = rd::PrefabLibrary::Default().Load("fighter_red.json");
  if (!blue || !red) return;
  rd::GameObject* ground = world.CreateObject("Sol");
  ground->tag = "sol";
  ground->SetLayer(LayerNumber(Layer::Ground));
  ground->transform.SetPosition({0, -0.5f});
  // One unit high and centred at y = -0.5, so its top lies at 0, the height the fighters are
  // placed at.
  ground->AddComponent<rd::BoxCollider>()->SetSize({40, 1});
  rd::GameObject* p1 = rd::Instantiate(world, *blue, {-1.2f, 0}, 0);
  // For a hit the red fighter stands at 0.9, which cuts the gap from 2.4 to 2.1.
  rd::GameObject* p2 = rd::Instantiate(world, *red, {hit ? 0.9f : 1.2f, 0}, 0);
  // The bars first: a weapon aims its hits at the bar that is there when it is built.
  rd::GameObject* bar1 = Place(world, "ui/health_bar_blue.json", {-2.4f, 3.6f});
  rd::GameObject* bar2 = Place(world, "ui/health_bar_red.json", {2.4f, 3.6f});
  rd::GameObject* blueWeaponObject = AttachWeapon(world, p1, blueWeapon);
  AttachWeapon(world, p2, redWeapon);
  rd::GameObject* camera = GalleryCamera(world, {0, 1.9f}, 2.6f);
  if (hit && blueWeaponObject) {
    world.Frame(0.02f);
    PressIntoHead(*blueWeaponObject, *p2);
  }
  gallery.Capture(name, hit ? 6 : 25);
  // A bar is null when its prefab did not load, hence the test.
  for (rd::GameObject* o : {p1, p2, ground, camera, bar1, bar2})
    if (o) world.Destroy(o);
  world.Frame(0.02f);
}

}  // namespace

void RegisterWeaponGallery() {
  rd::RegisterGallerySection("weapons", [](rd::Gallery& gallery) {
    DrawCatalogue(gallery);
    DrawDuel(gallery, 1, 19, "weapons_sword_axe", false);
    DrawDuel(gallery, 22, 37, "weapons_shield_buster_sword", false);
    DrawDuel(gallery, 8, 8, "weapons_boots", false);
    DrawDuel(gallery, 14, 2, "weapons_katana_hit", true);
  });
}

}  // namespace game
