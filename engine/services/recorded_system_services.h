#pragma once
// System services that only remember what was asked of them: the default of a fresh world and the
// fake of the tests. Toasts still reach the interface layer's handler when one is set.
#include <vector>

#include "engine/services/services.h"

namespace rd {

class RecordedSystemServices final : public SystemServices {
 public:
  bool InternetReachable() const override { return reachable_; }
  void OpenLink(const std::string& url) override { links_.push_back(url); }
  void ShowToast(const std::string& text) override {
    toasts_.push_back(text);
    if (toastHandler()) toastHandler()(text);
  }

  void SetReachable(bool reachable) { reachable_ = reachable; }
  const std::vector<std::string>& links() const { return links_; }
  const std::vector<std::string>& toasts() const { return toasts_; }

 private:
  bool reachable_ = false;
  std::vector<std::string> links_;
  std::vector<std::string> toasts_;
};

}  // namespace rd
