#pragma once
// CachedCast<To>(from): dynamic_cast's answer, remembered per class. A failing dynamic_cast walks
// the whole class tree and compares type names as strings at each level, and the world asks
// "is this part a T?" for every part of every object many times a frame. The answer depends
// only on the part's own class, so it is worked out once per class (keyed by the address of its
// type_info, the class's id in this program) and kept as the offset from the source pointer to
// the target, or as "not a T".
//
// This holds for every class whose From base appears once (a class with two separate Component
// bases would be ambiguous for dynamic_cast as well).
#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace rd {

namespace type_cast_detail {

constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();

// Offsets by the source's own class, one table per (To, From) pair and thread: no locks needed.
template <class To, class From>
std::ptrdiff_t Offset(From* from) {
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* own = &typeid(*from);
  auto it = offsets.find(own);
  if (it != offsets.end()) return it->second;
  auto* to = dynamic_cast<To*>(from);
  std::ptrdiff_t offset = to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from) : kNotA;
  offsets.emplace(own, offset);
  return offset;
}

}  // namespace type_cast_detail

template <class To, class From>
auto CachedCast(From* from) -> std::conditional_t<std::is_const_v<From>, const To*, To*> {
  static_assert(std::is_polymorphic_v<From>);
  using Source = std::remove_const_t<From>;
  if constexpr (std::is_base_of_v<To, Source>) {
    return from;
  } else {
    if (!from) return nullptr;
    auto* source = const_cast<Source*>(from);
    std::ptrdiff_t offset = type_cast_detail::Offset<To, Source>(source);
    if (offset == type_cast_detail::kNotA) return nullptr;
    return reinterpret_cast<To*>(reinterpret_cast<char*>(source) + offset);
  }
}

}  // namespace rd
