#pragma once
// The desktop's answers to the phone's system services: the network counts as reachable only when
// a game service URL is configured, links open in the desktop's browser, and toasts go to the
// interface layer's handler (stderr until there is one).
#include "engine/services/services.h"

namespace rd {

class DesktopSystemServices final : public SystemServices {
 public:
  explicit DesktopSystemServices(std::string serviceUrl, std::string launcher = "xdg-open")
      : serviceUrl_(std::move(serviceUrl)), launcher_(std::move(launcher)) {}

  bool InternetReachable() const override { return !serviceUrl_.empty(); }
  // Opens http and https links only; anything else is refused with a message on stderr.
  void OpenLink(const std::string& url) override;
  void ShowToast(const std::string& text) override;

 private:
  std::string serviceUrl_;
  std::string launcher_;
};

}  // namespace rd
