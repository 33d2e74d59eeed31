/*
 * Parses one prefab document into a flat list of nodes, parents before children. ReadNode,
 * ReadInstance and ReadChildren walk the object tree together and store component fields as raw
 * JSON layers. CheckComponents then reads those layers into throwaway components, and the
 * references found on the way arrive through Reference and collect in refs_. CheckReferences looks
 * them up last. Problems are recorded as errors and parsing goes on where it can, so one run can
 * report several.
 */
#include "engine/core/prefab_parser.h"

#include <exception>
#include <filesystem>

#include "engine/core/prefab_library.h"

namespace rd {

using nlohmann::json;

namespace {

// Keys of a component entry that belong to the prefab format, not to the component.
constexpr const char* kEntryKeys[] = {"type", "path", "index"};

// The list under key, whose entries are read later by other readers; false if absent or not a list.
bool TakeList(FieldReader& r, const char* key, json* list) {
  if (!r.Has(key)) return false;
  r.Json(key, list);
  if (list->is_array()) return true;
  r.Error(key, "expected a list, found " + std::string(list->type_name()));
  return false;
}

// "weapons/sword.json" gives "sword".
std::string FileStem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

}  // namespace

void ReadPrefabNodeProperties(FieldReader& r, PrefabNode& node) {
  r.String("name", &node.name)
      .String("tag", &node.tag)
      .Int("layer", &node.layer, 0, 31)
      .Bool("active", &node.active)
      .Vec2("position", &node.position)
      .Float("rotation", &node.rotation)
      .Vec2("scale", &node.scale);
}

std::vector<PrefabNode> PrefabParser::Parse(const json& document) {
  FieldReader root(document, file_, "", *this);
  // Zero means the root was read, while a root whose nested prefab failed gives -1. An unnamed
  // root takes this file's name, even when it is an instance of a prefab with a name of its own.
  if (document.is_object() && ReadNode(root, -1, 0) == 0 && !document.contains("name"))
    nodes_[0].name = FileStem(file_);
  root.Finish();
  if (nodes_.empty()) return {};
  // The order matters: this fills refs_ for CheckReferences, and both need the finished tree so
  // that a reference may point to an object later in the file.
  CheckComponents();
  CheckReferences();
  return std::move(nodes_);
}

int PrefabParser::ReadNode(FieldReader& r, int parent, int scope) {
  if (r.Has("prefab")) return ReadInstance(r, parent, scope);
  // An index is kept rather than a reference, because reading the children grows nodes_ and may
  // move its storage.
  int index = static_cast<int>(nodes_.size());
  nodes_.push_back({});
  nodes_[index].name = "GameObject";
  nodes_[index].parent = parent;
  ReadPrefabNodeProperties(r, nodes_[index]);
  ReadComponents(r, index, scope);
  ReadChildren(r, index, scope);
  return index;
}

void PrefabParser::ReadChildren(FieldReader& r, int node, int scope) {
  // The root reads its children at depth 0, so an object 64 levels below it is still kept but its
  // children are refused. A nested file has its own parser and counts from 0 again.
  if (depth_ >= kMaxDepth && r.Has("children")) {
    // One error for the whole runaway branch.
    r.Skip("children").Error("children", "objects nested more than " + std::to_string(kMaxDepth) + " deep");
    return;
  }
  ++depth_;
  r.List("children", [&](FieldReader& child, size_t) { ReadNode(child, node, scope); });
  --depth_;
}

// A copy of another prefab, with this file's changes on top; its own references keep starting
// from its own root.
int PrefabParser::ReadInstance(FieldReader& r, int parent, int scope) {
  std::string file;
  r.String("prefab", &file);
  std::string error;
  std::shared_ptr<const Prefab> nested = library_.LoadNested(file, &error);
  if (!nested) {
    r.Error("prefab", error);
    r.Skip("overrides").Skip("components").Skip("children");  // meaningless without the prefab
    // No node was added, so there is nothing for the caller to refer to.
    return -1;
  }
  // Indexes inside the nested tree are shifted by base. With base 5, a parent of 2 becomes 7 and a
  // scope of 0 becomes 5, while the nested root, whose parent is -1, is hung under this parent.
  // Nodes are copied because the cached prefab is shared.
  int base = static_cast<int>(nodes_.size());
  for (const PrefabNode& n : nested->nodes()) {
    PrefabNode copy = n;
    copy.parent = n.parent < 0 ? parent : n.parent + base;
    for (auto& c : copy.components)
      for (auto& layer : c.layers) layer.scope += base;
    nodes_.push_back(std::move(copy));
  }
  ReadPrefabNodeProperties(r, nodes_[base]);
  // Runs before this file's own components and children are added, so override paths and indexes
  // match only what the nested prefab brought.
  ReadOverrides(r, base, scope);
  ReadComponents(r, base, scope);
  ReadChildren(r, base, scope);
  return base;
}

PrefabFields PrefabParser::Layer(const json& item, const std::string& pointer, int scope) const {
  PrefabFields layer{item, file_, pointer, scope};
  // The pointer still names the whole entry, but the format's own keys are removed so the
  // component's reader does not meet them as fields.
  for (const char* key : kEntryKeys) layer.fields.erase(key);
  return layer;
}

void PrefabParser::ReadComponents(FieldReader& r, int node, int scope) {
  json list;
  if (!TakeList(r, "components", &list)) return;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string pointer = r.pointer() + "/components/" + std::to_string(i);
    FieldReader entry(list[i], file_, pointer, *this);
    std::string type;
    entry.Require("type").String("type", &type);
    if (!list[i].is_object() || type.empty()) continue;
    if (list[i].contains("path") || list[i].contains("index")) {
      entry.Error(list[i].contains("path") ? "path" : "index", "only overrides name a path or an index");
      continue;
    }
    const ComponentRegistry::Type* registered = library_.registry().Find(type);
    if (!registered) {
      entry.Error("type", "unknown component type \"" + type + "\"");
      continue;
    }
    nodes_[node].components.push_back({registered, {Layer(list[i], pointer, scope)}});
  }
}

void PrefabParser::ReadOverrides(FieldReader& r, int instanceRoot, int scope) {
  json list;
  if (!TakeList(r, "overrides", &list)) return;
  for (size_t i = 0; i < list.size(); ++i)
    ApplyOverride(list[i], r.pointer() + "/overrides/" + std::to_string(i), instanceRoot, scope);
}

// {"path": "Arm/Hand", "active": false} changes an object; with "type" (and "index" for the
// second of a kind) it changes that component's fields instead.
void PrefabParser::ApplyOverride(const json& item, const std::string& pointer, int instanceRoot, int scope) {
  FieldReader o(item, file_, pointer, *this);
  std::string path, type;
  int index = 0;
  o.String("path", &path).String("type", &type).Int("index", &index, 0, 1 << 20);
  if (!item.is_object()) return;
  // An empty path picks the root of the instance.
  int node = FindPrefabNode(nodes_, instanceRoot, path);
  if (node < 0) {
    o.Error("path", "no object \"" + path + "\" in the nested prefab");
    return;
  }
  if (!item.contains("type")) {
    ReadPrefabNodeProperties(o, nodes_[node]);
    o.Finish();
    return;
  }
  int seen = 0;
  for (PrefabComponent& c : nodes_[node].components) {
    // The count goes up only on a matching name. For index 1 of type A among A, B, A, the first A
    // compares 0 and is passed over, B is not counted, and the second A compares 1 and is taken.
    if (c.type->name != type || seen++ != index) continue;
    // The layer carries this file's scope, so paths in an override start from this file's root and
    // not the nested one's. Its fields are checked later, in CheckComponents.
    c.layers.push_back(Layer(item, pointer, scope));
    return;
  }
  o.Error("type", "object \"" + path + "\" has no component \"" + type + "\"" +
                      (index > 0 ? " number " + std::to_string(index) : ""));
}

void PrefabParser::CheckComponents() {
  for (PrefabNode& node : nodes_)
    for (PrefabComponent& c : node.components) {
      // One probe takes all the layers in turn, as a real component does when a copy is built.
      std::unique_ptr<Component> probe = c.type->make();
      for (PrefabFields& layer : c.layers) {
        // Reference stamps scope_ on whatever the read below reports, so it must be set first.
        scope_ = layer.scope;
        FieldReader r(layer.fields, layer.file, layer.pointer, *this);
        try {
          c.type->read(*probe, r);
        } catch (const std::exception& e) {  // a reader that trips over odd data fails the file only
          r.Error("", std::string("cannot read the fields of ") + c.type->name + ": " + e.what());
          // Finish is skipped because the read stopped partway through the fields.
          continue;
        }
        r.Finish();
      }
    }
}

void PrefabParser::CheckReferences() {
  for (ScopedRef& s : refs_) {
    int target = FindPrefabNode(nodes_, s.scope, s.ref.path);
    if (target < 0) {
      Error(s.ref.where + ": no object \"" + s.ref.path + "\" in the prefab");
      continue;
    }
    // Without an accepts test the object only has to exist.
    if (!s.ref.accepts) continue;
    bool found = false;
    // Nodes hold types, not components, so one is made just to be tested; once a match is found no
    // more are made.
    for (const PrefabComponent& c : nodes_[target].components) found = found || s.ref.accepts(*c.type->make());
    if (!found) Error(s.ref.where + ": object \"" + s.ref.path + "\" has no " + s.ref.typeName);
  }
}

void PrefabParser::Reference(PendingRef ref) { refs_.push_back({std::move(ref), scope_}); }

// Checks the name and that the file is known, but does not load it, so a prefab may link to
// itself.
PrefabRef PrefabParser::LinkPrefab(const std::string& file, std::string* error) {
  *error = CheckPrefabFileName(file);
  if (error->empty() && !library_.Knows(file)) *error = "no prefab file \"" + file + "\"";
  return error->empty() ? PrefabRef(&library_, file) : PrefabRef();
}

}  // namespace rd
