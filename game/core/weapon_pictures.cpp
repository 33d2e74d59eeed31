/*
 * Reads the weapons' pictures into a list in weapon order. Faults in the data fall back to
 * defaults, and only an unusable document is logged.
 */
#include "game/core/weapon_pictures.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/services.h"

namespace game {

namespace {

// Takes both numbers or neither: a pair with one bad member gives the whole fallback.
rd::Vec2 ReadPair(const nlohmann::json& row, const char* key, rd::Vec2 fallback) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

std::vector<WeaponPicture> LoadWeaponPictures(const rd::Resources& resources) {
  std::vector<WeaponPicture> pictures;
  auto text = resources.ReadText(kWeaponPicturesPath);
  // A missing file gives a null value and broken text a discarded one; neither is an object, so
  // both reach the warning below.
  nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false, /*ignore_comments=*/true) : nlohmann::json();
  if (!doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_array()) {
    rd::Log(rd::LogLevel::kWarning, "ragduel", "%s does not list the weapons' pictures", kWeaponPicturesPath);
    return pictures;
  }
  for (const auto& row : doc["pictures"]) {
    WeaponPicture picture;
    if (row.is_object() && row.value("sprite", nlohmann::json()).is_string()) {
      picture.sprite = row["sprite"].get<std::string>();
      picture.center = ReadPair(row, "center", picture.center);
      picture.size = ReadPair(row, "size", picture.size);
    }
    // A bad row still adds a default picture, so the rows after it keep their weapon index.
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace game
