/*
 * Reads typed fields out of a JSON object and reports problems to a FieldSink with file and JSON
 * pointer, without stopping at the first. A reader looks a field up through Take, which marks its
 * key as used; Finish, called after the last read, reports the keys left over. An absent field is
 * no error unless Require asks for it, and an absent or invalid one leaves the output untouched,
 * so callers set defaults beforehand. Object and List make nested readers that share the sink and
 * extend the pointer.
 */
#include "engine/core/field_reader.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace rd {

using nlohmann::json;

namespace {

// JSON pointer escaping of one key ("a/b" becomes "a~1b").
std::string EscapeKey(std::string_view key) {
  std::string out;
  // Escaping in a single pass keeps the "~" of a freshly written "~1" from being escaped again.
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string Describe(const json& v) { return v.type_name(); }

// 100 rather than 100.0, 0.25 rather than 0.25000000.
std::string FormatNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// True for an empty string too, so the caller checks the length itself. The cast is needed because
// isxdigit is undefined for negative char values.
bool HexDigits(std::string_view s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// Default for sinks that cannot resolve references; one that loads prefabs has to override this
// and LinkPrefab.
void FieldSink::Reference(PendingRef ref) {
  Error(ref.where + ": object references are only allowed in prefabs");
}

PrefabRef FieldSink::LinkPrefab(const std::string&, std::string* error) {
  *error = "prefab links are only allowed in prefabs";
  return {};
}

FieldReader::FieldReader(const json& fields, std::string file, std::string pointer, FieldSink& sink)
    : fields_(fields), file_(std::move(file)), pointer_(std::move(pointer)), sink_(sink) {
  // Reported once here; the lookups and Finish then stay quiet on a non-object, so one mistake
  // does not produce an error per field.
  if (!fields_.is_object()) Error("", "expected an object, found " + Describe(fields_));
}

// With pointer "/body" and key "a/b" the result ends in "/body/a~1b". An empty key names the
// object itself, shown as "/" at the root.
std::string FieldReader::Where(std::string_view key) const {
  std::string at = pointer_;
  if (!key.empty()) at += "/" + EscapeKey(key);
  return file_ + ": " + (at.empty() ? "/" : at);
}

void FieldReader::Error(std::string_view key, std::string_view message) {
  sink_.Error(Where(key) + ": " + std::string(message));
}

bool FieldReader::Has(std::string_view key) const {
  return fields_.is_object() && fields_.contains(key);
}

const json* FieldReader::Take(std::string_view key) {
  if (!fields_.is_object()) return nullptr;
  auto it = fields_.find(key);
  if (it == fields_.end()) return nullptr;
  // Marked before the value is checked, so a field of the wrong type gets its type error but not
  // "unknown field" as well.
  used_.emplace(key);
  return &*it;
}

// Checks presence without marking the key as used, so the field must still be read or skipped.
FieldReader& FieldReader::Require(std::string_view key) {
  if (fields_.is_object() && !Has(key)) Error(key, "required field is missing");
  return *this;
}

// Accepts a key without looking at its value, for fields handled elsewhere.
FieldReader& FieldReader::Skip(std::string_view key) {
  Take(key);
  return *this;
}

void FieldReader::Finish() {
  // The constructor has already reported this case.
  if (!fields_.is_object()) return;
  for (auto& [key, value] : fields_.items())
    if (!used_.count(key)) Error(key, "unknown field");
}

bool FieldReader::Number(std::string_view key, const json& v, float* out) {
  if (!v.is_number()) {
    Error(key, "expected a number, found " + Describe(v));
    return false;
  }
  double d = v.get<double>();
  // Checked while still a double, because converting a value beyond float range is undefined. 1e39
  // is rejected here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    Error(key, "number out of range");
    return false;
  }
  *out = static_cast<float>(d);
  return true;
}

FieldReader& FieldReader::Float(std::string_view key, float* out) {
  if (const json* v = Take(key)) Number(key, *v, out);
  return *this;
}

FieldReader& FieldReader::Float(std::string_view key, float* out, float min, float max) {
  const json* v = Take(key);
  float value = 0;
  // Number has already reported its own failure, and the local value keeps the caller's default
  // intact.
  if (!v || !Number(key, *v, &value)) return *this;
  // Both bounds are allowed values.
  if (value < min || value > max)
    Error(key, "must be between " + FormatNumber(min) + " and " + FormatNumber(max));
  else
    *out = value;
  return *this;
}

FieldReader& FieldReader::Int(std::string_view key, int* out) {
  return Int(key, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Goes through double, which holds every 32-bit int exactly. So 3.0 is accepted as 3, 2.5 is not
// whole, and 1e10 fails the range check before the cast could overflow.
FieldReader& FieldReader::Int(std::string_view key, int* out, int min, int max) {
  const json* v = Take(key);
  if (!v) return *this;
  // The 0 is a placeholder for non-numbers, which the next test rejects.
  double d = v->is_number() ? v->get<double>() : 0;
  if (!v->is_number() || d != std::floor(d)) {
    Error(key, "expected a whole number, found " + (v->is_number() ? v->dump() : Describe(*v)));
  } else if (d < min || d > max) {
    Error(key, "must be between " + std::to_string(min) + " and " + std::to_string(max));
  } else {
    *out = static_cast<int>(d);
  }
  return *this;
}

FieldReader& FieldReader::Bool(std::string_view key, bool* out) {
  if (const json* v = Take(key)) {
    if (v->is_boolean()) *out = v->get<bool>();
    else Error(key, "expected true or false, found " + Describe(*v));
  }
  return *this;
}

FieldReader& FieldReader::String(std::string_view key, std::string* out) {
  if (const json* v = Take(key)) {
    if (v->is_string()) *out = v->get<std::string>();
    else Error(key, "expected a string, found " + Describe(*v));
  }
  return *this;
}

FieldReader& FieldReader::Vec2(std::string_view key, rd::Vec2* out) {
  const json* v = Take(key);
  if (!v) return *this;
  rd::Vec2 value;
  // Both coordinates go into a local first, so a bad y cannot leave the caller with a new x and an
  // old y.
  bool ok = false;
  if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
    ok = Number(key, (*v)[0], &value.x) && Number(key, (*v)[1], &value.y);
  } else if (v->is_object() && v->size() == 2 && v->contains("x") && v->contains("y")) {
    ok = Number(key, (*v)["x"], &value.x) && Number(key, (*v)["y"], &value.y);
  } else {
    Error(key, "expected [x, y], found " + v->dump());
  }
  if (ok) *out = value;
  return *this;
}

FieldReader& FieldReader::Color(std::string_view key, rd::Color* out) {
  const json* v = Take(key);
  if (!v) return *this;
  if (v->is_string()) {
    std::string s = v->get<std::string>();
    // The test for empty matters: substr(1) on an empty string throws.
    std::string_view hex = std::string_view(s).substr(s.empty() ? 0 : 1);
    // Everything is checked before std::stoul, which throws on text without digits and would
    // accept a sign or stop quietly at a bad character.
    if (s.empty() || s[0] != '#' || (hex.size() != 6 && hex.size() != 8) || !HexDigits(hex)) {
      Error(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
      return *this;
    }
    uint32_t rgb = static_cast<uint32_t>(std::stoul(std::string(hex.substr(0, 6)), nullptr, 16));
    // Six digits mean opaque. "#ff800080" has alpha 0x80, that is 128 / 255, about 0.5.
    float alpha = hex.size() == 8 ? std::stoul(std::string(hex.substr(6)), nullptr, 16) / 255.f : 1.f;
    *out = rd::Color::Rgb(rgb, alpha);
    return *this;
  }
  if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
    // Starting at 1 gives a three-channel colour full alpha.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v->size(); ++i) {
      if (!Number(key, (*v)[i], &c[i])) return *this;
      if (c[i] < 0 || c[i] > 1) {
        Error(key, "colour channels must be between 0 and 1");
        return *this;
      }
    }
    *out = {c[0], c[1], c[2], c[3]};
    return *this;
  }
  Error(key, "expected a colour \"#rrggbb\" or [r, g, b, a], found " + v->dump());
  return *this;
}

// All or nothing: one bad item drops the new list and keeps the old. An empty array is valid and
// clears the output.
FieldReader& FieldReader::FloatList(std::string_view key, std::vector<float>* out) {
  const json* v = Take(key);
  if (!v) return *this;
  if (!v->is_array()) {
    Error(key, "expected a list of numbers, found " + Describe(*v));
    return *this;
  }
  std::vector<float> values(v->size());
  for (size_t i = 0; i < v->size(); ++i)
    if (!Number(key, (*v)[i], &values[i])) return *this;
  *out = std::move(values);
  return *this;
}

FieldReader& FieldReader::Vec2List(std::string_view key, std::vector<rd::Vec2>* out) {
  const json* v = Take(key);
  if (!v) return *this;
  if (!v->is_array()) {
    Error(key, "expected a list of [x, y], found " + Describe(*v));
    return *this;
  }
  // Filled aside and moved out at the end, so a bad point halfway leaves the caller's list as it
  // was.
  std::vector<rd::Vec2> values;
  for (size_t i = 0; i < v->size(); ++i) {
    const json& p = (*v)[i];
    if (!p.is_array() || p.size() != 2) {
      Error(key, "item " + std::to_string(i) + ": expected [x, y], found " + p.dump());
      return *this;
    }
    rd::Vec2 point;
    if (!Number(key, p[0], &point.x) || !Number(key, p[1], &point.y)) return *this;
    values.push_back(point);
  }
  *out = std::move(values);
  return *this;
}

FieldReader& FieldReader::StringList(std::string_view key, std::vector<std::string>* out) {
  const json* v = Take(key);
  if (!v) return *this;
  bool ok = v->is_array();
  // The loop stops at the first non-string; checking beforehand means the conversion below cannot
  // throw a type error.
  for (size_t i = 0; ok && i < v->size(); ++i) ok = (*v)[i].is_string();
  if (!ok) {
    Error(key, "expected a list of strings, found " + v->dump());
    return *this;
  }
  *out = v->get<std::vector<std::string>>();
  return *this;
}

// Copies the value whatever its type, so checking its contents is left to the caller.
FieldReader& FieldReader::Json(std::string_view key, json* out) {
  if (const json* v = Take(key)) *out = *v;
  return *this;
}

// Returns the position in names, or -1 both for an absent field and for a reported error; callers
// must test for it before using the index. Matching is case-sensitive.
int FieldReader::EnumIndex(std::string_view key, const std::vector<std::string_view>& names) {
  const json* v = Take(key);
  if (!v) return -1;
  if (v->is_string()) {
    std::string s = v->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) return static_cast<int>(i);
  }
  std::string allowed;
  // Builds the list for the message, such as "box", "circle", with a comma before each name but
  // the first.
  for (auto name : names) allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  Error(key, "expected one of " + allowed + ", found " + v->dump());
  return -1;
}

// True means out was written; false covers an absent field as well as a reported error.
bool FieldReader::RefPath(std::string_view key, std::string* out) {
  const json* v = Take(key);
  if (!v) return false;
  if (!v->is_string()) {
    Error(key, "expected an object path, found " + Describe(*v));
    return false;
  }
  *out = v->get<std::string>();
  return true;
}

bool FieldReader::RefPaths(std::string_view key, std::vector<std::string>* out) {
  const json* v = Take(key);
  if (!v) return false;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) ok = (*v)[i].is_string();
  if (!ok) {
    Error(key, "expected a list of object paths, found " + v->dump());
    return false;
  }
  *out = v->get<std::vector<std::string>>();
  return true;
}

// Resolves nothing itself: the path and both callbacks go to the sink, which decides when, or
// whether, to bind them. Whatever bind captures must therefore outlive this reader.
void FieldReader::AddRef(std::string_view key, std::string path, std::function<bool(GameObject&)> bind,
                         std::function<bool(const Component&)> accepts, std::string typeName, int index) {
  std::string where = Where(key);
  // A list item gets its index in the reported place, as in "/targets/2"; a negative index means a
  // single reference.
  if (index >= 0) where += "/" + std::to_string(index);
  sink_.Reference({std::move(where), std::move(path), std::move(typeName), std::move(bind), std::move(accepts)});
}

FieldReader& FieldReader::PrefabFile(std::string_view key, PrefabRef* out) {
  const json* v = Take(key);
  if (!v) return *this;
  if (!v->is_string() || v->get<std::string>().empty()) {
    Error(key, "expected a prefab file name, found " + v->dump());
    return *this;
  }
  std::string error;
  PrefabRef link = sink_.LinkPrefab(v->get<std::string>(), &error);
  // A non-empty message is the sole sign of failure, so a sink must leave it empty on success.
  if (!error.empty()) Error(key, error);
  else *out = std::move(link);
  return *this;
}

// Runs read on the nested object and then Finish, so the callback must not call Finish itself and
// must read or skip each key it accepts.
FieldReader& FieldReader::Object(std::string_view key, const std::function<void(FieldReader&)>& read) {
  const json* v = Take(key);
  if (!v) return *this;
  // Built even when the value is not an object, since the constructor is what reports that.
  FieldReader nested(*v, file_, pointer_ + "/" + EscapeKey(key), sink_);
  if (v->is_object()) {
    read(nested);
    nested.Finish();
  }
  return *this;
}

FieldReader& FieldReader::List(std::string_view key, const std::function<void(FieldReader&, size_t)>& read) {
  const json* v = Take(key);
  if (!v) return *this;
  if (!v->is_array()) {
    Error(key, "expected a list, found " + Describe(*v));
    return *this;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    FieldReader item((*v)[i], file_, pointer_ + "/" + EscapeKey(key) + "/" + std::to_string(i), sink_);
    // The item's constructor has reported it already. Later items are still read and keep their
    // original index, so the callback may see gaps.
    if (!(*v)[i].is_object()) continue;
    read(item, i);
    item.Finish();
  }
  return *this;
}

}  // namespace rd
