#pragma once
// The world's parts listed by type, so that "every Canvas" or "the Manager" costs the number of
// such parts rather than a walk over every part of every object. A type's list is made the first
// time someone asks for it and kept current from then on: a part joins every list of a type it
// is when it is attached, and leaves them just before it is deleted. Enabling, disabling and
// switching objects on or off change no list; the lookups filter on those flags as they go.
//
// A list keeps the world's order (objects by creation, then parts in the order they were added),
// which is the order a walk over the objects would find them in.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace rd {

class Component;

class ComponentIndex {
 public:
  struct Entry {
    uint64_t objectOrder;  // the owner's creation number
    uint64_t partOrder;    // the part's attach number
    Component* part;
    void* typed;           // the same part as the list's type
  };
  using Entries = std::vector<Entry>;
  using Cast = void* (*)(Component*);

  // The list of a type, or null while nobody has asked for it.
  const Entries* Find(const std::type_info& type) const;
  // Starts the list of a type; the caller fills it in the world's order with Append.
  Entries& Create(const std::type_info& type, Cast cast);
  static void Append(Entries& list, Cast cast, Component& part, uint64_t objectOrder, uint64_t partOrder);

  // A newly attached part joins every list of a type it is.
  void Add(Component& part, uint64_t objectOrder, uint64_t partOrder);
  // Drops every part for which leaving(part) holds, in one pass over each list.
  template <class Leaving>
  void RemoveIf(Leaving leaving) {
    for (auto& [type, bucket] : buckets_) std::erase_if(bucket.entries, [&](const Entry& e) { return leaving(*e.part); });
  }

 private:
  struct Bucket {
    Cast cast;
    Entries entries;
  };
  std::unordered_map<const std::type_info*, Bucket> buckets_;
};

}  // namespace rd
