// `ragduel check [--assets DIR]`: loads every piece of content the game reads (catalogue, layer
// matrix, sprites, rigs, sounds, strings, arena table, every prefab) the way the game does, then
// cross-checks them. One line per problem ("file: /json/pointer: message"); exit 1 on any.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/game_modules.h"
#include "engine/app/platform.h"
#include "engine/core/assets_dir.h"
#include "engine/core/log.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "game/ads/ads_install.h"
#include "game/arenas/arena_table.h"
#include "game/core/game_setup.h"
#include "game/core/weapon_catalogue.h"
#include "game/modes/story/story_content.h"
#include "game/core/weapon_pictures.h"
#include "game/rewards/rewards_catalogue.h"
#include "game/strings_sound/string_resource_manager.h"

namespace {

namespace fs = std::filesystem;

using Problems = std::vector<std::string>;

std::optional<nlohmann::json> ReadJson(const std::string& path, Problems& problems) {
  auto text = rd::Services::Current().resources().ReadText(path);
  if (!text) {
    problems.push_back(path + ": missing");
    return std::nullopt;
  }
  auto doc = nlohmann::json::parse(*text, nullptr, false, true);
  if (doc.is_discarded()) {
    problems.push_back(path + ": not valid JSON");
    return std::nullopt;
  }
  return doc;
}

// Sprite sheets kept beside the prefabs that use them, loaded by their screens when first shown.
const char* const kSheetsBesidePrefabs[] = {"ui/collection_sprites.json", "ui/menu_icons.json"};
// The weapons' art: every file of this folder, one or more a weapon family.
const char* const kWeaponSheetFolder = "weapons/sprites/";

bool IsDataBesidePrefabs(const std::string& name) {
  if (name == "ui/loading_tips.json") return true;  // the loading screens' table
  if (name.rfind(kWeaponSheetFolder, 0) == 0) return true;
  for (const char* sheet : kSheetsBesidePrefabs)
    if (name == sheet) return true;
  return false;
}

// The on-demand sheets, read into an atlas of the check's own (the game's may hold some already).
void LoadSheetsBesidePrefabs(rd::SpriteAtlas& sheets, Problems& problems) {
  for (const char* sheet : kSheetsBesidePrefabs) {
    std::vector<std::string> errors;
    if (!sheets.LoadFile(rd::AssetsPath(std::string("prefabs/") + sheet), &errors))
      problems.insert(problems.end(), errors.begin(), errors.end());
  }
  std::vector<std::string> errors;
  if (!sheets.LoadFolder(rd::AssetsPath(std::string("prefabs/") + kWeaponSheetFolder), &errors))
    problems.insert(problems.end(), errors.begin(), errors.end());
}

// Every prefab file under prefabs/, as names relative to it, in a stable order.
std::vector<std::string> PrefabFiles() {
  std::vector<std::string> files;
  fs::path root = rd::AssetsPath("prefabs");
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::string name = fs::relative(it->path(), root).generic_string();
    if (IsDataBesidePrefabs(name)) continue;
    files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Calls visit(component, pointer) for every component of a prefab document's object tree.
template <class Visit>
void ForEachComponent(const nlohmann::json& object, const std::string& pointer, Visit&& visit) {
  if (!object.is_object()) return;
  if (auto c = object.find("components"); c != object.end() && c->is_array())
    for (size_t i = 0; i < c->size(); ++i) visit((*c)[i], pointer + "/components/" + std::to_string(i));
  if (auto k = object.find("children"); k != object.end() && k->is_array())
    for (size_t i = 0; i < k->size(); ++i) ForEachComponent((*k)[i], pointer + "/children/" + std::to_string(i), visit);
}

std::string TypeOf(const nlohmann::json& component) {
  auto t = component.find("type");
  return t != component.end() && t->is_string() ? t->get<std::string>() : "";
}

std::string StringField(const nlohmann::json& component, const char* field) {
  auto f = component.find(field);
  return f != component.end() && f->is_string() ? f->get<std::string>() : "";
}

// Designer fields holding an arena or a weapon number. Their readers take any number, since the
// arena table and the weapon catalogue say which exist; here each is held to them.
struct NumberField {
  const char* type;
  const char* field;
  bool arena;  // else a weapon number
};
constexpr NumberField kNumberFields[] = {
    {"MapIndex", "index", true},         {"GameManager", "map", true},      {"GameBegin", "MapSelection", true},
    {"GameBegin", "minMap", true},       {"GameManager", "weaponB", false}, {"GameManager", "weaponR", false},
    {"Effacable", "weapon", false},      {"ArmeBleu", "num", false},         {"ArmeRouge", "num", false},
};

// The random request (21) stands for an arena and 0 for a weapon (random, or none).
void CheckNumberFields(const nlohmann::json& component, const std::string& type, const std::string& where,
                       Problems& problems) {
  for (const NumberField& f : kNumberFields) {
    if (type != f.type) continue;
    auto value = component.find(f.field);
    if (value == component.end() || !value->is_number_integer()) continue;
    int n = value->get<int>();
    bool known = f.arena ? n == game::kRandomArenaCode || game::ArenaTable::Global().Has(n)
                         : n == 0 || game::WeaponCatalogue::Global().Find(n);
    if (!known)
      problems.push_back(where + "/" + f.field + ": " + (f.arena ? "no arena " : "no weapon ") + std::to_string(n) +
                         (f.arena ? " in arenas/table.json" : " in " + std::string(game::kWeaponCataloguePath)));
  }
}

// Each prefab loads, every string key it shows exists in the English table, every sprite it draws
// is in the atlas, and every arena or weapon number it names exists.
void CheckPrefabs(const game::StringResourceManager& english, const rd::SpriteAtlas& sheets, Problems& problems) {
  rd::PrefabLibrary& library = rd::PrefabLibrary::Default();
  for (const std::string& file : PrefabFiles()) {
    std::vector<std::string> errors;
    if (!library.Load(file, &errors)) {
      problems.insert(problems.end(), errors.begin(), errors.end());
      continue;
    }
    auto doc = ReadJson("prefabs/" + file, problems);
    if (!doc) continue;
    ForEachComponent(*doc, "", [&](const nlohmann::json& component, const std::string& at) {
      std::string type = TypeOf(component);
      if (type == "LocalizedText") {
        std::string key = StringField(component, "key");
        if (!english.ContainsString(key))
          problems.push_back(file + ": " + at + "/key: no English string \"" + key + "\"");
      } else if (type == "SpriteRenderer" || type == "Image") {
        std::string name = StringField(component, "sprite");
        if (!name.empty() && !rd::SpriteAtlas::Global().Find(name) && !sheets.Find(name))
          problems.push_back(file + ": " + at + "/sprite: no sprite \"" + name + "\"");
      } else {
        CheckNumberFields(component, type, file + ": " + at, problems);
      }
    });
  }
}

// Each arena row's template exists and carries the row's own arena number.
void CheckArenaTable(Problems& problems) {
  const auto& rows = game::ArenaTable::Global().rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string where = "arenas/table.json: /rows/" + std::to_string(i) + "/template: ";
    std::string file = "arenas/" + rows[i].templateName + ".json";
    if (!rd::PrefabLibrary::Default().Knows(file)) {
      problems.push_back(where + "no prefab " + file);
      continue;
    }
    auto doc = ReadJson("prefabs/" + file, problems);
    if (!doc) continue;
    bool numbered = false;
    ForEachComponent(*doc, "", [&](const nlohmann::json& component, const std::string&) {
      if (TypeOf(component) != "map") return;
      auto number = component.find("MapNum");
      numbered = true;
      if (number == component.end() || !number->is_number_integer() || number->get<int>() != rows[i].number)
        problems.push_back(where + file + " is not arena " + std::to_string(rows[i].number) + " (its map.MapNum)");
    });
    if (!numbered) problems.push_back(where + file + " has no map component");
  }
}

// Every weapon of the catalogue that has art names a prefab that exists and is that weapon: its
// root carries the row's stem, the name the fight scene's objects are derived from.
void CheckWeapons(Problems& problems) {
  const auto& rows = game::WeaponCatalogue::Global().rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].prefab.empty()) continue;
    std::string row = std::string(game::kWeaponCataloguePath) + ": /weapons/" + std::to_string(i);
    const std::string& file = rows[i].prefab;
    if (!rd::PrefabLibrary::Default().Knows(file)) {
      problems.push_back(row + "/prefab: no prefab " + file);
      continue;
    }
    auto doc = ReadJson("prefabs/" + file, problems);
    if (!doc) continue;
    std::string name = StringField(*doc, "name");
    if (name != rows[i].stem)
      problems.push_back(row + "/stem: " + file + " is \"" + name + "\", not \"" + rows[i].stem + "\"");
  }
}

// Each weapon picture listed is in the atlas. A weapon added without one (the list is shorter)
// shows no picture on the screens that read it.
void CheckWeaponPictures(const rd::SpriteAtlas& sheets, Problems& problems) {
  std::vector<game::WeaponPicture> pictures = game::LoadWeaponPictures(rd::Services::Current().resources());
  for (size_t i = 0; i < pictures.size(); ++i)
    if (!sheets.Find(pictures[i].sprite) && !rd::SpriteAtlas::Global().Find(pictures[i].sprite))
      problems.push_back(std::string(game::kWeaponPicturesPath) + ": /pictures/" + std::to_string(i) +
                         "/sprite: no sprite \"" + pictures[i].sprite + "\"");
}

// Every language table reads; the English one is returned for the key check.
// The reward tables read and each prize picture a sprite. A weapon newer than the list is shown
// by its avatar instead, so a weapon added in data alone needs no picture here.
void CheckRewards(const rd::SpriteAtlas& sheets, Problems& problems) {
  auto doc = ReadJson(game::kRewardsCataloguePath, problems);
  if (!doc) return;
  game::RewardsCatalogue rewards;
  std::vector<std::string> errors;
  if (!rewards.Load(*doc, &errors)) return problems.insert(problems.end(), errors.begin(), errors.end()), void();
  std::string file = std::string(game::kRewardsCataloguePath) + ": /weaponPictures";
  for (size_t i = 0; i < rewards.weaponPictures.size(); ++i) {
    const std::string& name = rewards.weaponPictures[i].sprite;
    if (!rd::SpriteAtlas::Global().Find(name) && !sheets.Find(name))
      problems.push_back(file + "/" + std::to_string(i) + "/sprite: no sprite \"" + name + "\"");
  }
}

void CheckStrings(game::StringResourceManager& english, Problems& problems) {
  auto read = [](const std::string& path) { return rd::Services::Current().resources().ReadText(path); };
  if (!english.LoadStrings("", true)) problems.push_back("Strings/strings.xml: " + english.lastError());
  game::StringResourceManager other(read);
  for (const std::string& code : english.GetProvidedIsoCodes()) {
    if (code.empty()) continue;
    if (!other.LoadStrings(code)) problems.push_back("Strings/strings-" + code + ".xml: " + other.lastError());
  }
}

// The campaign as the story map reads it, and the strings and pictures it names.
void CheckStory(rd::World& world, const game::StringResourceManager& english, Problems& problems) {
  std::string error;
  std::optional<game::Setting> setting = game::LoadCatalogue(world, &error);
  auto text = rd::Services::Current().resources().ReadText(game::kStoryContentPath);
  if (!setting || !text) {
    if (!text) problems.push_back(std::string(game::kStoryContentPath) + ": missing");
    return;
  }
  std::vector<std::string> errors;
  std::optional<game::StoryContent> story = game::ParseStoryContent(*text, *setting, &errors);
  problems.insert(problems.end(), errors.begin(), errors.end());
  if (!story) return;
  const std::string file = game::kStoryContentPath;
  for (size_t w = 0; w < story->worlds.size(); ++w) {
    const game::StoryWorld& world_ = story->worlds[w];
    if (!english.ContainsString(world_.worldName))
      problems.push_back(file + ": /worlds/" + std::to_string(w) + "/worldName: no English string \"" + world_.worldName + "\"");
    if (!rd::SpriteAtlas::Global().Find(world_.backdrop))
      problems.push_back(file + ": /worlds/" + std::to_string(w) + "/backdrop: no sprite \"" + world_.backdrop + "\"");
  }
  for (size_t i = 0; i < story->listDataString.size(); ++i)
    if (!english.ContainsString(story->listDataString[i]))
      problems.push_back(file + ": /listDataString/" + std::to_string(i) + ": no English string \"" +
                         story->listDataString[i] + "\"");
}

// Installs the game as `ragduel --headless` does (minus the player's data folder); false when any
// part refused its data, which it has already reported line by line.
bool InstallLikeTheGame(rd::World& world) {
  rd::PlatformOptions options;
  options.headless = true;
  options.noDraw = true;
  bool ok = rd::InstallPresentation(world, options) && rd::InstallPhysics(world, options);
  ok = ok && game::InstallGame(world);
  ok = InstallGameModules(world, "") && ok;
  std::string error;
  if (!game::InstallAds(world, game::AdsInstallOptions{}, &error)) {
    rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
    ok = false;
  }
  return ok;
}

}  // namespace

int CheckCommand(const rd::Args&) {
  rd::World world;
  world.MakeCurrent();
  bool installed = InstallLikeTheGame(world);
  Problems problems;
  game::StringResourceManager english(
      [](const std::string& path) { return rd::Services::Current().resources().ReadText(path); });
  CheckStrings(english, problems);
  rd::SpriteAtlas sheets;
  LoadSheetsBesidePrefabs(sheets, problems);
  CheckPrefabs(english, sheets, problems);
  CheckArenaTable(problems);
  CheckWeapons(problems);
  CheckStory(world, english, problems);
  CheckWeaponPictures(sheets, problems);
  CheckRewards(sheets, problems);
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty() && installed) {
    std::printf("check: %s holds no problems\n", rd::AssetsPath().c_str());
    return 0;
  }
  return 1;
}
