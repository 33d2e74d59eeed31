#pragma once
// Reads the designer fields of one JSON object into C++ values. Every read marks its key as used;
// Finish() reports the keys nobody read, so a misspelt field is an error instead of a silent
// default. Errors name the file and the JSON pointer of the value ("/children/0/speed").
//
// Every read is optional: a missing key leaves the value as it was (its default), a key of the
// wrong kind records an error and also leaves it. Require() makes a key mandatory.
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab_ref.h"
#include "engine/core/type_name.h"

namespace rd {

// A reference field waiting for the whole object tree to exist.
struct PendingRef {
  std::string where;  // "file: /pointer" of the field, for error messages
  std::string path;   // object path from the prefab root ("Body/Head"; "" is the root itself)
  std::string typeName;  // what the field wants ("GameObject" or a component class)
  // Stores the target; false if the object lacks the wanted component.
  std::function<bool(GameObject&)> bind;
  // Whether a component made by the registry would satisfy the field (null: any object will do).
  std::function<bool(const Component&)> accepts;
};

// Where a reader sends what it cannot settle by itself. The prefab loader implements it; the
// default one (plain JSON files) only collects errors and refuses references.
class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void Error(std::string message) { errors.push_back(std::move(message)); }
  virtual void Reference(PendingRef ref);
  // Turns a prefab file name into a link; on failure returns an empty link and sets *error.
  virtual PrefabRef LinkPrefab(const std::string& file, std::string* error);
  std::vector<std::string> errors;
};

class FieldReader {
 public:
  // fields must outlive the reader. pointer is the JSON pointer of fields inside file.
  FieldReader(const nlohmann::json& fields, std::string file, std::string pointer, FieldSink& sink);

  FieldReader& Float(std::string_view key, float* out);
  FieldReader& Float(std::string_view key, float* out, float min, float max);
  FieldReader& Int(std::string_view key, int* out);
  FieldReader& Int(std::string_view key, int* out, int min, int max);
  FieldReader& Bool(std::string_view key, bool* out);
  FieldReader& String(std::string_view key, std::string* out);
  FieldReader& Vec2(std::string_view key, rd::Vec2* out);           // [x, y] or {"x":, "y":}
  FieldReader& Color(std::string_view key, rd::Color* out);         // "#rrggbb[aa]" or [r, g, b[, a]] in 0..1
  FieldReader& FloatList(std::string_view key, std::vector<float>* out);
  FieldReader& Vec2List(std::string_view key, std::vector<rd::Vec2>* out);
  FieldReader& StringList(std::string_view key, std::vector<std::string>* out);
  // The raw value, for shapes the reader does not know.
  FieldReader& Json(std::string_view key, nlohmann::json* out);

  // One of a fixed set of names: Enum("kind", &kind, {{"dynamic", kDynamic}, {"static", kStatic}}).
  template <class E>
  FieldReader& Enum(std::string_view key, E* out, std::initializer_list<std::pair<std::string_view, E>> names) {
    std::vector<std::string_view> keys;
    for (auto& [name, value] : names) keys.push_back(name);
    int index = EnumIndex(key, keys);
    if (index >= 0) *out = std::data(names)[index].second;
    return *this;
  }

  // An object of the same prefab by path from its root ("Body/Head", "" for the root). T is
  // GameObject or a component type that must be on that object. Set once the tree is built.
  template <class T>
  FieldReader& Ref(std::string_view key, Handle<T>* out) {
    std::string path;
    if (!RefPath(key, &path)) return *this;
    AddRef(key, std::move(path), Binder(out), Accepts<T>(), RefTypeName<T>());
    return *this;
  }
  // A list of such paths, bound in order.
  template <class T>
  FieldReader& RefList(std::string_view key, std::vector<Handle<T>>* out) {
    std::vector<std::string> paths;
    if (!RefPaths(key, &paths)) return *this;
    out->assign(paths.size(), Handle<T>());
    for (size_t i = 0; i < paths.size(); ++i)
      AddRef(key, std::move(paths[i]), Binder(out, i), Accepts<T>(), RefTypeName<T>(), static_cast<int>(i));
    return *this;
  }
  // Another prefab file, by its name under the prefab folder ("weapons/sword.json").
  FieldReader& PrefabFile(std::string_view key, PrefabRef* out);

  // A nested object read by its own reader: Object("limits", [&](FieldReader& r) { ... }).
  FieldReader& Object(std::string_view key, const std::function<void(FieldReader&)>& read);
  // An array of objects, each read by its own reader, with its index.
  FieldReader& List(std::string_view key, const std::function<void(FieldReader&, size_t)>& read);

  FieldReader& Require(std::string_view key);
  // Counts a key as read without reading it (for keys that mean nothing after an earlier error).
  FieldReader& Skip(std::string_view key);
  bool Has(std::string_view key) const;
  // Records a problem with this object or one of its keys (empty key: the object itself).
  void Error(std::string_view key, std::string_view message);
  // Reports every key no read asked for. Call once, after the reads.
  void Finish();

  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  // "file: /pointer/key", how errors locate a value.
  std::string Where(std::string_view key) const;
  FieldSink& sink() const { return sink_; }

 private:
  const nlohmann::json* Take(std::string_view key);
  bool Number(std::string_view key, const nlohmann::json& v, float* out);
  int EnumIndex(std::string_view key, const std::vector<std::string_view>& names);
  bool RefPath(std::string_view key, std::string* out);
  bool RefPaths(std::string_view key, std::vector<std::string>* out);
  void AddRef(std::string_view key, std::string path, std::function<bool(GameObject&)> bind,
              std::function<bool(const Component&)> accepts, std::string typeName, int index = -1);

  template <class T>
  static std::function<bool(GameObject&)> Binder(Handle<T>* out) {
    return [out](GameObject& target) { return BindTo(target, out); };
  }
  template <class T>
  static std::function<bool(GameObject&)> Binder(std::vector<Handle<T>>* out, size_t i) {
    return [out, i](GameObject& target) { return BindTo(target, &(*out)[i]); };
  }
  template <class T>
  static bool BindTo(GameObject& target, Handle<T>* out) {
    if constexpr (std::is_same_v<T, GameObject>) {
      out->Reset(&target);
      return true;
    } else {
      out->Reset(target.GetComponent<T>());
      return static_cast<bool>(*out);
    }
  }
  template <class T>
  static std::function<bool(const Component&)> Accepts() {
    if constexpr (std::is_same_v<T, GameObject>) return nullptr;
    else return [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  }
  template <class T>
  static std::string RefTypeName() {
    return TypeName<T>();
  }

  const nlohmann::json& fields_;
  std::string file_;
  std::string pointer_;
  FieldSink& sink_;
  std::set<std::string, std::less<>> used_;
};

}  // namespace rd
