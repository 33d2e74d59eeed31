#pragma once
// Turns one prefab document into a checked node tree: nested instances expanded with their
// overrides, every component's fields read once into a loose component to catch bad or unknown
// fields, and every object reference looked up in the finished tree.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_reader.h"
#include "engine/core/prefab.h"

namespace rd {

class PrefabLibrary;

class PrefabParser final : public FieldSink {
 public:
  PrefabParser(PrefabLibrary& library, std::string file) : library_(library), file_(std::move(file)) {}

  // The tree of document; errors() says whether it can be used.
  std::vector<PrefabNode> Parse(const nlohmann::json& document);

  void Reference(PendingRef ref) override;
  PrefabRef LinkPrefab(const std::string& file, std::string* error) override;

 private:
  struct ScopedRef {
    PendingRef ref;
    int scope;
  };
  int ReadNode(FieldReader& r, int parent, int scope);
  int ReadInstance(FieldReader& r, int parent, int scope);
  void ReadChildren(FieldReader& r, int node, int scope);
  void ReadComponents(FieldReader& r, int node, int scope);
  void ReadOverrides(FieldReader& r, int instanceRoot, int scope);
  void ApplyOverride(const nlohmann::json& item, const std::string& pointer, int instanceRoot, int scope);
  PrefabFields Layer(const nlohmann::json& item, const std::string& pointer, int scope) const;
  void CheckComponents();
  void CheckReferences();

  PrefabLibrary& library_;
  std::string file_;
  std::vector<PrefabNode> nodes_;
  std::vector<ScopedRef> refs_;
  static constexpr int kMaxDepth = 64;  // far beyond any real tree; stops runaway files early
  int depth_ = 0;
  int scope_ = 0;  // scope of the fields being read, for the references they make
};

// Reads the keys every object has (name, tag, layer, active, position, rotation, scale).
void ReadPrefabNodeProperties(FieldReader& r, PrefabNode& node);

}  // namespace rd
