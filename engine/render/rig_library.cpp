/*
 * Turns JSON documents into named skins and animations and swaps them into the library one file at
 * a time. LoadFolder passes each listed file to LoadFile, and LoadJson reads both sections into
 * temporary lists while errors gather in one sink. Only a document without errors replaces what
 * its file gave before, so a bad edit leaves the earlier entries in use. Each entry remembers its
 * file, which is how a name held by another file is refused.
 */
#include "engine/render/rig_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/field_reader.h"
#include "engine/render/json_files.h"

namespace rd {

namespace {

constexpr float kBackShade = 0.8f;

// Calls read(part, key) for every key of the object at key, refusing names that are no part.
void ForEachPart(FieldReader& f, std::string_view key, const std::function<void(FieldReader&, RigPart, const std::string&)>& read) {
  nlohmann::json raw;
  f.Json(key, &raw);
  if (!raw.is_object()) {
    // A missing key is allowed and passes quietly; only a value of the wrong kind is an error.
    if (f.Has(key)) f.Error(key, "expected an object of parts by name");
    return;
  }
  // The nested reader shares the sink and extends the pointer, so an error under the skin "guard"
  // is placed at "/skins/guard/parts".
  FieldReader parts(raw, f.file(), f.pointer() + "/" + std::string(key), f.sink());
  for (auto& [name, value] : raw.items()) {
    if (auto part = RigPartNamed(name)) {
      read(parts, *part, name);
    } else {
      parts.Error(name, "\"" + name + "\" is not a part of the figure");
      parts.Skip(name);
    }
  }
}

RigSkin ReadSkin(const std::string& name, FieldReader& f) {
  Color color, back;
  f.Require("color").Color("color", &color);
  // Set before backColor is read, as its default: a red of 0.5 gives 0.4 at the back, and alpha is
  // not shaded.
  back = {color.r * kBackShade, color.g * kBackShade, color.b * kBackShade, color.a};
  f.Color("backColor", &back);
  // Every part starts from the plain look, and the "parts" object then changes single parts of it.
  RigSkin skin = RigSkin::Plain(name, color, back);
  ForEachPart(f, "parts", [&](FieldReader& parts, RigPart part, const std::string& key) {
    parts.Object(key, [&](FieldReader& look) {
      look.String("sprite", &skin.look(part).sprite).Color("color", &skin.look(part).color);
    });
  });
  return skin;
}

void ReadKey(FieldReader& k, const RigKey* before, RigKey* key) {
  // Each key starts from the whole pose of the key before it, so data names only the parts that
  // change. An angle set in one key holds in later keys until one of them sets it again.
  if (before) key->pose = before->pose;
  k.Require("t").Float("t", &key->time, 0, 1e4f);
  k.Enum("ease", &key->ease,
         {{"linear", Ease::kLinear}, {"inQuad", Ease::kInQuad}, {"outQuad", Ease::kOutQuad},
          {"inOutQuad", Ease::kInOutQuad}, {"inOutSine", Ease::kInOutSine}, {"outBack", Ease::kOutBack},
          {"outElastic", Ease::kOutElastic}, {"inOutElastic", Ease::kInOutElastic}});
  // Equal times are allowed: the pose then jumps from one key to the other at that moment.
  if (before && key->time < before->time) k.Error("t", "keys must be in time order");
  ForEachPart(k, "angles", [&](FieldReader& parts, RigPart part, const std::string& name) {
    parts.Float(name, &key->pose.angle(part), -3600, 3600);
  });
  ForEachPart(k, "offsets", [&](FieldReader& parts, RigPart part, const std::string& name) {
    parts.Vec2(name, &key->pose.offset(part));
  });
}

RigAnimation ReadAnimation(const std::string& name, FieldReader& f) {
  RigAnimation anim;
  anim.name = name;
  f.Require("keys").List("keys", [&](FieldReader& k, size_t i) {
    RigKey key;
    // The pointer to the previous key is used up before push_back, which may move the list's
    // storage.
    ReadKey(k, i > 0 ? &anim.keys.back() : nullptr, &key);
    anim.keys.push_back(key);
  });
  if (f.Has("keys") && anim.keys.empty()) f.Error("keys", "an animation needs at least one key");
  f.Float("length", &anim.length, 0, 1e4f);
  // Without the field the length stays 0, and Sample falls back to the last key's time as the
  // period.
  if (f.Has("length") && anim.length < anim.duration()) f.Error("length", "shorter than the last key's time");
  f.Enum("end", &anim.end, {{"hold", RigEnd::kHold}, {"idle", RigEnd::kIdle}});
  f.Object("held", [&](FieldReader& h) {
    h.Require("sprite").String("sprite", &anim.held.sprite).Vec2("offset", &anim.held.offset);
    h.Float("angle", &anim.held.degrees, -360, 360).Float("length", &anim.held.length, 0.01f, 100);
  });
  return anim;
}

// Reads every entry of the section with read, refusing names another file holds.
template <class Map, class Read>
auto ReadNamed(FieldReader& top, const nlohmann::json& doc, const char* section, const Map& known, Read read) {
  std::vector<decltype(read(std::string(), top))> out;
  if (!doc.contains(section)) return out;
  const nlohmann::json& all = doc[section];
  // The entries are read through readers of their own, so top is told to pass over the section.
  top.Skip(section);
  if (!all.is_object()) {
    top.Error(section, "expected an object by name");
    return out;
  }
  for (auto& [name, fields] : all.items()) {
    FieldReader f(fields, top.file(), "/" + std::string(section) + "/" + name, top.sink());
    if (!fields.is_object()) {
      f.Error("", "expected an object");
      continue;
    }
    // A name already held by the same file is fine, since that is what a reload looks like. After
    // a clash the entry is still read, so its other errors are reported in the same pass.
    if (auto it = known.find(name); it != known.end() && it->second.file != top.file())
      f.Error("", "\"" + name + "\" is already defined in " + it->second.file);
    out.push_back(read(name, f));
    f.Finish();
  }
  return out;
}

template <class Map>
void Replace(Map& map, const std::string& file, auto& values) {
  // The file's old entries go first, so a skin or animation deleted from the file also leaves the
  // library.
  std::erase_if(map, [&](auto& item) { return item.second.file == file; });
  for (auto& v : values) {
    // Copied out because v is moved from in the next statement.
    std::string name = v.name;
    map[name] = {std::move(v), file};
  }
}

template <class Map>
std::vector<std::string> Names(const Map& map) {
  std::vector<std::string> out;
  for (auto& [name, entry] : map) out.push_back(name);
  return out;
}

}  // namespace

bool RigLibrary::LoadJson(const nlohmann::json& doc, const std::string& file, std::vector<std::string>* errors) {
  FieldSink sink;
  if (!doc.is_object()) {
    errors->push_back(file + ": expected an object with \"skins\" or \"animations\"");
    return false;
  }
  loaded_.Forget(file);
  FieldReader top(doc, file, "", sink);
  auto skins = ReadNamed(top, doc, "skins", skins_, ReadSkin);
  auto animations = ReadNamed(top, doc, "animations", animations_, ReadAnimation);
  top.Finish();
  errors->insert(errors->end(), sink.errors.begin(), sink.errors.end());
  // Checked after both sections are read, so one pass reports the errors of both, and a fault in
  // either leaves both maps untouched.
  if (!sink.errors.empty()) return false;
  // Called even with an empty list: a file that no longer has a section loses the entries it once
  // gave.
  Replace(skins_, file, skins);
  Replace(animations_, file, animations);
  return true;
}

bool RigLibrary::LoadFile(const std::string& path, std::vector<std::string>* errors) {
  return LoadChangedFile(loaded_, path, errors, [&](const nlohmann::json& doc, const std::string& file) {
    return LoadJson(doc, file, errors);
  });
}

bool RigLibrary::LoadFolder(const std::string& dir, std::vector<std::string>* errors) {
  std::vector<std::string> files;
  if (!ListJsonFiles(dir, "rig", &files, errors)) return false;
  bool ok = true;
  // LoadFile comes before ok, so a failing file does not stop the ones after it.
  for (auto& f : files) ok = LoadFile(f, errors) && ok;
  return ok;
}

const RigSkin* RigLibrary::FindSkin(std::string_view name) const {
  auto it = skins_.find(name);
  // Points into the map, so it is good only until the file that holds the skin is successfully
  // loaded again; look it up by name rather than keeping it.
  return it == skins_.end() ? nullptr : &it->second.value;
}

const RigAnimation* RigLibrary::FindAnimation(std::string_view name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second.value;
}

std::vector<std::string> RigLibrary::skinNames() const { return Names(skins_); }
std::vector<std::string> RigLibrary::animationNames() const { return Names(animations_); }

RigLibrary& RigLibrary::Global() {
  // Made on the first call and shared by all callers from then on.
  static RigLibrary library;
  return library;
}

}  // namespace rd
