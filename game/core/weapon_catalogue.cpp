/*
 * Reads the weapon table from JSON and serves it by weapon number, from a separate catalogue or
 * from the one the process shares. Load gathers the rows in a local list and the errors in a sink,
 * and replaces the stored rows only when there are no errors. LoadGlobal applies this to the
 * shared table, and Global calls it once if nothing has loaded the table before.
 */
#include "game/core/weapon_catalogue.h"

#include "engine/core/assets_dir.h"
#include "engine/core/field_reader.h"
#include "engine/services/file_resources.h"

namespace game {

namespace {

// Each side names one object, or two for weapons held in two hands or made of two parts.
void ReadSide(rd::FieldReader& r, const char* key, std::string* first, std::string* second) {
  std::vector<std::string> names;
  r.Require(key).StringList(key, &names);
  if (names.empty() || names.size() > 2 || names.front().empty() || (names.size() == 2 && names[1].empty())) {
    r.Error(key, "expected one or two object names");
    return;
  }
  *first = names[0];
  // With one name, second keeps its empty default, which ReadRow uses to compare the number of
  // objects on each side.
  if (names.size() == 2) *second = names[1];
}

void ReadRow(rd::FieldReader& r, WeaponSlots& row) {
  r.Require("number").Require("stem").Require("name").Require("behaviour");
  r.Int("number", &row.number).String("stem", &row.stem).String("name", &row.name);
  ReadSide(r, "blue", &row.blueFirst, &row.blueSecond);
  ReadSide(r, "red", &row.redFirst, &row.redSecond);
  r.String("behaviour", &row.behaviour).String("prefab", &row.prefab);
  r.Object("pools", [&row](rd::FieldReader& p) {
    p.Require("blue").Require("red").String("blue", &row.bluePool).String("red", &row.redPool);
    p.Finish();
  });
  ReadItemPrices(r, "price", &row.prices);
  // A side that fires from a pool and one that does not would leave a weapon half-armed.
  if (row.blueSecond.empty() != row.redSecond.empty()) r.Error("red", "both sides hold the same number of objects");
  if (row.bluePool.empty() != row.redPool.empty()) r.Error("pools", "both sides have a pool or neither does");
  // The prefab is left out of this check because a weapon without art has none.
  if (row.stem.empty() || row.name.empty() || row.behaviour.empty()) r.Error("", "stem, name and behaviour are names");
}

// Goes true at the first successful load of the shared table and is not reset.
bool loaded = false;
bool readOnDemand = false;  // a broken file is read once on demand, not on every look-up

WeaponCatalogue& Table() {
  static WeaponCatalogue table;
  return table;
}

}  // namespace

bool WeaponCatalogue::Load(const nlohmann::json& doc, std::vector<std::string>* errors) {
  rd::FieldSink sink;
  rd::FieldReader top(doc, kWeaponCataloguePath, "", sink);
  std::vector<WeaponSlots> rows;
  top.Require("weapons").List("weapons", [&](rd::FieldReader& r, size_t i) {
    WeaponSlots row;
    ReadRow(r, row);
    r.Finish();
    // The number is the profile's list position plus one: the rows can only count up from 1.
    if (r.Has("number") && row.number != static_cast<int>(i) + 1)
      r.Error("number", "row " + std::to_string(i) + " must be weapon " + std::to_string(i + 1));
    rows.push_back(std::move(row));
  });
  top.Finish();
  // An empty list would otherwise pass as a valid catalogue. The line is added only when no other
  // error explains the missing rows.
  if (rows.empty() && sink.errors.empty()) sink.Error(std::string(kWeaponCataloguePath) + ": /weapons: no weapon");
  if (errors) errors->insert(errors->end(), sink.errors.begin(), sink.errors.end());
  if (!sink.errors.empty()) return false;
  // Reached only without errors, so a refused document leaves the earlier rows in place.
  rows_ = std::move(rows);
  return true;
}

const WeaponSlots* WeaponCatalogue::Find(int number) const {
  // With 5 rows, number 5 gives rows_[4], while 0 and 6 give null. The pointer leads into rows_,
  // so it must not be kept across another successful Load.
  if (number < 1 || number > count()) return nullptr;
  return &rows_[static_cast<size_t>(number - 1)];
}

std::vector<std::string> WeaponCatalogue::Names() const {
  std::vector<std::string> names;
  for (const WeaponSlots& row : rows_) names.push_back(row.name);
  return names;
}

bool WeaponCatalogue::LoadGlobal(const rd::Resources& resources, std::vector<std::string>* errors) {
  auto text = resources.ReadText(kWeaponCataloguePath);
  if (!text) {
    if (errors) errors->push_back(std::string(kWeaponCataloguePath) + ": missing");
    return false;
  }
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    if (errors) errors->push_back(std::string(kWeaponCataloguePath) + ": not valid JSON");
    return false;
  }
  if (Table().Load(doc, errors)) loaded = true;
  return loaded;
}

const WeaponCatalogue& WeaponCatalogue::Global() {
  if (!loaded && !readOnDemand) {
    // Set before the read, so a failed load is not repeated and later callers get the table as it
    // stands, empty if nothing was loaded. Errors are dropped here, since the caller has no way to
    // receive them.
    readOnDemand = true;
    LoadGlobal(rd::FileResources(rd::AssetsPath()), nullptr);
  }
  return Table();
}

}  // namespace game
