#include "game/core/game_setup.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/services/services.h"
#include "game/core/boot_scene.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"
#include "game/core/splash.h"
#include "game/core/weapon_catalogue.h"
#include "game/core/weapon_pictures.h"

namespace game {

namespace {

// Avatar entries are named after what they show: the character id, "_" + weapon number,
// "Wing_" + wing number. A character's portrait is its head picture, a weapon's and a wing's their
// drawings.
void FillAtlases(Manager& manager, const rd::Resources& resources) {
  for (const auto& id : manager.setting.listIdCharacter) manager.characterAtlas.Add(id, id + "_head");
  manager.weaponPictures = LoadWeaponPictures(resources);
  const auto& pictures = manager.weaponPictures;
  for (size_t i = 1; i <= manager.setting.listIdWeapon.size(); ++i) {
    std::string entry = "_" + std::to_string(i);
    bool drawn = i <= pictures.size() && !pictures[i - 1].sprite.empty();
    manager.weaponAtlas.Add(entry, drawn ? pictures[i - 1].sprite : entry);
  }
  for (size_t i = 1; i <= manager.setting.listIdWing.size(); ++i)
    manager.wingAtlas.Add("Wing_" + std::to_string(i), "wing_" + std::to_string(i));
}

void BuildManager(rd::World& world, const Setting& setting) {
  rd::GameObject* object = world.CreateObject("Manager");
  object->SetActive(false);  // its settings are in place before it wakes
  Manager* manager = object->AddComponent<Manager>();
  manager->setting = setting;
  FillAtlases(*manager, rd::Services::Of(world).resources());
  object->SetActive(true);
}

void BuildSplash(rd::World& world, const Setting& setting) {
  world.CreateObject("Splash")->AddComponent<Splash>();
  if (!Manager::Existing()) BuildManager(world, setting);  // else the first boot's lives on
  BuildBootObjects(world);
}

}  // namespace

std::optional<Setting> LoadCatalogue(rd::World& world, std::string* error) {
  const rd::Resources& resources = rd::Services::Of(world).resources();
  std::vector<std::string> weaponErrors;
  if (!WeaponCatalogue::LoadGlobal(resources, &weaponErrors)) {
    if (error)
      for (const std::string& e : weaponErrors) *error += e + "\n";
    return std::nullopt;
  }
  auto text = resources.ReadText(kCataloguePath);
  if (!text) {
    if (error) *error = std::string("cannot read ") + kCataloguePath + "\n";
    return std::nullopt;
  }
  return ParseSetting(*text, WeaponCatalogue::Global(), error);
}

bool InstallGame(rd::World& world) {
  // The layer matrix is the physics install's; a world without one (a unit fixture) has none to check.
  if (auto* physics = world.GetSystem<rd::PhysicsWorld>()) {
    if (std::string wrong = CheckLayerNames(physics->layers()); !wrong.empty()) {
      std::fprintf(stderr, "ragduel: the layers the game uses differ from the data:\n%s", wrong.c_str());
      return false;
    }
  }
  std::string error;
  auto setting = LoadCatalogue(world, &error);
  if (!setting) {
    rd::Log(rd::LogLevel::kError, "ragduel", "the catalogue %s is broken:\n%s", kCataloguePath, error.c_str());
    return false;
  }
  world.RegisterScene(kSplashScene, [s = *setting](rd::World& w) { BuildSplash(w, s); });
  // Their contents come with the menus, the story map and the fight.
  for (const char* name : {kMenuScene, kStoryScene, kGamePlayScene}) world.RegisterScene(name, [](rd::World&) {});
  return true;
}

}  // namespace game
