#pragma once
// The calls the main menu makes into subsystems that sit above it or come later (the counting
// labels of the interface, the seven-day login reward, the shop, the social login). Each fills
// its slot when it installs; an empty slot leaves that part out and the menu carries on.
#include <functional>
#include <string>

namespace rd {
class Label;
}

namespace game {

struct MenuHooks {
  // Counts a label from `from` up to `to` (the counting label behaviour on it).
  std::function<void(rd::Label& label, int to, int from)> startCounting;
  // The seven-day login reward: the day count, and whether today's reward is claimed (asking
  // may advance the day).
  std::function<int()> login7DayCount;
  std::function<bool()> login7DayClaimedToday;
  // The shop's own refresh when it opens.
  std::function<void()> refreshShop;
  // The social login: start it (with the country-code lookup); the logged-in player's picture
  // sprite ("" while none is loaded).
  std::function<void()> startSocialLogin;
  std::function<std::string()> socialAvatar;
  // The flag sprite of a lower-case country code.
  std::function<std::string(const std::string& countryCode)> flagSprite;
};

}  // namespace game
