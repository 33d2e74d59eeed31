#include "engine/core/component_index.h"

#include <algorithm>
#include <tuple>

namespace rd {

const ComponentIndex::Entries* ComponentIndex::Find(const std::type_info& type) const {
  auto it = buckets_.find(&type);
  return it == buckets_.end() ? nullptr : &it->second.entries;
}

ComponentIndex::Entries& ComponentIndex::Create(const std::type_info& type, Cast cast) {
  Bucket& bucket = buckets_[&type];
  bucket.cast = cast;
  bucket.entries.clear();
  return bucket.entries;
}

void ComponentIndex::Append(Entries& list, Cast cast, Component& part, uint64_t objectOrder, uint64_t partOrder) {
  if (void* typed = cast(&part)) list.push_back({objectOrder, partOrder, &part, typed});
}

void ComponentIndex::Add(Component& part, uint64_t objectOrder, uint64_t partOrder) {
  for (auto& [type, bucket] : buckets_) {
    void* typed = bucket.cast(&part);
    if (!typed) continue;
    // A part added to an older object goes before the parts of newer objects; usually it is the
    // newest of all and lands at the end.
    auto before = [](const Entry& a, const Entry& b) {
      return std::tie(a.objectOrder, a.partOrder) < std::tie(b.objectOrder, b.partOrder);
    };
    Entry entry{objectOrder, partOrder, &part, typed};
    auto& list = bucket.entries;
    if (list.empty() || before(list.back(), entry)) list.push_back(entry);
    else list.insert(std::upper_bound(list.begin(), list.end(), entry, before), entry);
  }
}

}  // namespace rd
