#pragma once
// What the menu asks of the reward popups it opens (the seven-day login and the shop), whose
// behaviours belong to the reward module above the menus. The menu finds them on the popup
// objects themselves, resting inactive or not; a popup without one is left out of the menu.
namespace game {

class LoginCalendarPanel {
 public:
  virtual ~LoginCalendarPanel() = default;
  // The reward day, 0 before the first check.
  virtual int LoginDayCount() = 0;
  // Nothing is left to claim today: today's reward was claimed, or the last day is past (asking
  // may start the first day or move to the next one).
  virtual bool LoginClaimedToday() = 0;
};

class ShopPanel {
 public:
  virtual ~ShopPanel() = default;
  // The shop draws its offer afresh as it opens.
  virtual void RefreshOffer() = 0;
};

}  // namespace game
