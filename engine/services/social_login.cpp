#include "engine/services/social_login.h"

namespace rd {

void SocialLogin::DeliverFinished() {
  // A callback may ask for more (a login that requests the profile): those wait for the next frame.
  std::vector<std::function<void()>> due;
  due.swap(due_);
  for (auto& fn : due) fn();
}

}  // namespace rd
