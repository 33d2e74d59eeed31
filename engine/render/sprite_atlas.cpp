/*
 * Turns JSON documents into named vector sprites and keeps them for lookup by name. Loading has
 * two stages: LoadJson parses the sprites into a local list while a sink gathers errors, and hands
 * that list to Add only when the sink stays empty. LoadFolder goes through LoadFile, which goes
 * through LoadJson; fileOf_ remembers which file owns a name. Add also raises a counter shared by
 * all atlases, which SpriteCache compares to notice replaced data.
 */
#include "engine/render/sprite_atlas.h"

#include <cmath>
#include <filesystem>

#include "engine/core/field_reader.h"
#include "engine/render/json_files.h"
#include "engine/render/triangulate.h"

namespace rd {

namespace {

// "fill": "#rrggbb" or {"from": [x, y], "fromColor": ..., "to": [x, y], "toColor": ...}
void ReadFill(FieldReader& f, Fill* fill) {
  // Taken raw first, since the JSON type picks the form: an object is a gradient, and a plain
  // colour fills both ends alike.
  nlohmann::json raw;
  f.Json("fill", &raw);
  if (!raw.is_object()) {
    f.Color("fill", &fill->color);
    fill->toColor = fill->color;
    return;
  }
  fill->gradient = true;
  f.Object("fill", [&](FieldReader& g) {
    g.Require("from").Require("to").Require("fromColor").Require("toColor");
    g.Vec2("from", &fill->from).Vec2("to", &fill->to).Color("fromColor", &fill->color).Color("toColor", &fill->toColor);
  });
}

void ReadOutline(FieldReader& f, Outline* outline) {
  f.Object("outline", [&](FieldReader& o) {
    o.Require("width").Float("width", &outline->width, 0, 1e3f).Color("color", &outline->color);
  });
}

// Skips an absent key, which Require covers where the key is mandatory. The negated comparison
// also rejects NaN.
void RequirePositive(FieldReader& f, std::string_view key, float value) {
  if (f.Has(key) && !(value > 0)) f.Error(key, "must be greater than 0");
}

void ReadShape(FieldReader& f, SpriteShape* s) {
  f.Require("type").Enum("type", &s->kind,
                         {{"polygon", ShapeKind::kPolygon}, {"circle", ShapeKind::kCircle},
                          {"capsule", ShapeKind::kCapsule}, {"polyline", ShapeKind::kPolyline},
                          {"rect", ShapeKind::kRect}});
  f.Bool("tinted", &s->tinted);
  ReadOutline(f, &s->outline);
  Vec2 a, b;
  switch (s->kind) {
    case ShapeKind::kPolygon:
      f.Require("points").Vec2List("points", &s->points);
      ReadFill(f, &s->fill);
      // The area test takes the absolute value, so points may run either way round, while three
      // points on one line fail.
      if (f.Has("points") && s->points.size() < 3) f.Error("points", "a polygon needs at least 3 points");
      else if (f.Has("points") && std::fabs(SignedArea2(s->points)) < 1e-8f) f.Error("points", "the polygon has no area");
      break;
    case ShapeKind::kCircle:
      f.Require("center").Require("radius").Vec2("center", &a).Float("radius", &s->radius);
      ReadFill(f, &s->fill);
      RequirePositive(f, "radius", s->radius);
      // DrawShape indexes points unchecked, so the centre has to be stored here; a capsule stores
      // both its ends the same way.
      s->points = {a};
      break;
    case ShapeKind::kCapsule:
      f.Require("a").Require("b").Require("radius").Vec2("a", &a).Vec2("b", &b).Float("radius", &s->radius);
      ReadFill(f, &s->fill);
      RequirePositive(f, "radius", s->radius);
      s->points = {a, b};
      break;
    case ShapeKind::kPolyline:
      f.Require("points").Require("width").Vec2List("points", &s->points).Float("width", &s->width);
      f.Color("color", &s->fill.color).Bool("closed", &s->closed);
      RequirePositive(f, "width", s->width);
      if (f.Has("points") && s->points.size() < 2) f.Error("points", "a line needs at least 2 points");
      break;
    case ShapeKind::kRect:
      f.Require("size").Vec2("center", &a).Vec2("size", &s->size).Float("radius", &s->radius, 0, 1e6f);
      ReadFill(f, &s->fill);
      if (f.Has("size") && !(s->size.x > 0 && s->size.y > 0)) f.Error("size", "both sides must be greater than 0");
      s->points = {a};
      break;
  }
}

Sprite ReadSprite(const std::string& name, FieldReader& f) {
  Sprite sprite;
  sprite.name = name;
  f.Vec2("size", &sprite.size).Vec2("pivot", &sprite.pivot).Require("shapes");
  if (f.Has("size") && !(sprite.size.x > 0 && sprite.size.y > 0)) f.Error("size", "both sides must be greater than 0");
  f.List("shapes", [&](FieldReader& item, size_t) { ReadShape(item, &sprite.shapes.emplace_back()); });
  f.Finish();
  return sprite;
}

}  // namespace

bool SpriteAtlas::LoadJson(const nlohmann::json& doc, const std::string& file,
                           std::vector<std::string>* errors) {
  FieldSink sink;
  FieldReader top(doc, file, "", sink);
  top.Require("sprites");
  nlohmann::json all;
  top.Json("sprites", &all);
  top.Finish();
  if (!doc.is_object()) sink.Error(file + ": expected an object with \"sprites\"");
  if (doc.is_object() && doc.contains("sprites") && !all.is_object())
    top.Error("sprites", "expected an object of sprites by name");
  loaded_.Forget(file);
  std::vector<Sprite> read;
  if (all.is_object()) {
    for (auto& [name, fields] : all.items()) {
      FieldReader f(fields, file, "/sprites/" + name, sink);
      // Only a name owned by a different file clashes. The same file may define it again, and a
      // sprite put in through Add alone has no owner, so a file may replace it.
      if (!fields.is_object()) f.Error("", "expected an object");
      else if (auto it = fileOf_.find(name); it != fileOf_.end() && it->second != file)
        f.Error("", "sprite \"" + name + "\" is already defined in " + it->second);
      // Parsed even after an error above, so one load reports as many problems as it can.
      read.push_back(ReadSprite(name, f));
    }
  }
  errors->insert(errors->end(), sink.errors.begin(), sink.errors.end());
  // Tests the local sink, not the caller's list, which may already hold errors from other files.
  // Nothing has been stored in the atlas yet.
  if (!sink.errors.empty()) return false;
  for (auto& s : read) {
    // Must come before the move below, which may empty s.name.
    fileOf_[s.name] = file;
    Add(std::move(s));
  }
  return true;
}

bool SpriteAtlas::LoadFile(const std::string& path, std::vector<std::string>* errors) {
  return LoadChangedFile(loaded_, path, errors, [&](const nlohmann::json& doc, const std::string& file) {
    return LoadJson(doc, file, errors);
  });
}

bool SpriteAtlas::LoadFolder(const std::string& dir, std::vector<std::string>* errors) {
  std::vector<std::string> files;
  if (!ListJsonFiles(dir, "sprite", &files, errors)) return false;
  bool ok = true;
  // LoadFile stands left of the &&, so one failed file does not keep the rest from loading.
  for (auto& f : files) ok = LoadFile(f, errors) && ok;
  return ok;
}

uint64_t SpriteAtlas::changes_ = 0;

// The name is copied out before the sprite is moved. Replacing assigns into the existing map
// entry, so pointers from Find stay valid but show new data, and the counter is what tells users
// of such a pointer. The owner in fileOf_ stays, so another file still cannot claim the name.
void SpriteAtlas::Add(Sprite sprite) {
  std::string name = sprite.name;
  if (auto file = fileOf_.find(name); file != fileOf_.end()) loaded_.Forget(file->second);
  sprites_[name] = std::move(sprite);
  ++changes_;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (auto& [name, s] : sprites_) out.push_back(name);
  return out;
}

SpriteAtlas& SpriteAtlas::Global() {
  static SpriteAtlas atlas;
  return atlas;
}

}  // namespace rd
