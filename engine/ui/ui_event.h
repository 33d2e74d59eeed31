#pragma once
// A list of callbacks (a button's onClick, a slider's onValueChanged). A callback added with an
// owner is skipped once that owner is gone, so a closed screen's handlers never run.
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace rd {

template <class... Args>
class UiEvent {
 public:
  using Fn = std::function<void(Args...)>;

  void AddListener(Fn fn) { listeners_.push_back({{}, false, std::move(fn)}); }
  void AddListener(Object* owner, Fn fn) { listeners_.push_back({Handle<Object>(owner), true, std::move(fn)}); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Drops every callback added with this owner (a screen that stops listening while it lives).
  void RemoveListeners(const Object* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owned && l.owner.live() == owner; });
  }
  bool empty() const { return listeners_.empty(); }

  void Invoke(Args... args) {
    // A callback may add or clear listeners: run the ones there were when the event fired.
    auto current = listeners_;
    for (auto& l : current)
      if (!l.owned || l.owner.live()) l.fn(args...);
  }

 private:
  struct Listener {
    Handle<Object> owner;
    bool owned;
    Fn fn;
  };
  std::vector<Listener> listeners_;
};

}  // namespace rd
