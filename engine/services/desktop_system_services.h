#pragma once
// The desktop's answers to the phone's system services: the network counts as reachable unless the
// player started the game offline (as a phone reports its link, not whether our service answers:
// the online screens fall back on their own when the service is missing or silent), links open in
// the desktop's browser, and toasts go to the interface layer's handler (stderr until there is one).
#include "engine/services/services.h"

namespace rd {

class DesktopSystemServices final : public SystemServices {
 public:
  explicit DesktopSystemServices(bool reachable, std::string launcher = "xdg-open")
      : reachable_(reachable), launcher_(std::move(launcher)) {}

  bool InternetReachable() const override { return reachable_; }
  // Opens http and https links only; anything else is refused with a message on stderr.
  void OpenLink(const std::string& url) override;
  void ShowToast(const std::string& text) override;

 private:
  bool reachable_;
  std::string launcher_;
};

}  // namespace rd
