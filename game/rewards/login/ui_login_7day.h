#pragma once
// The seven-day login popup of the menu: seven day slots with today's highlighted and the
// claimed ones marked, a plain claim, and on coin and gem days a claim multiplied by a rewarded
// video. Closing it with its own button claims today's plain reward (the back key claims
// nothing); character days then show the gift panel. Each showing prepares the popup afresh.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/menus/menu_reward_panels.h"

namespace game {

class UILogin7Day final : public rd::Behaviour, public LoginCalendarPanel {
 public:
  static void Fields(UILogin7Day& l, rd::FieldReader& f);
  static constexpr float kCloseTime = 0.25f;

  rd::Handle<rd::GameObject> content;
  std::vector<rd::Handle<rd::GameObject>> daySlots;  // by day - 1; child 0 is the highlight
  std::vector<rd::Handle<rd::GameObject>> claimedMarks;       // by day - 1
  rd::Handle<rd::GameObject> buttonClaimVideo, buttonClaim, buttonClose;
  rd::Handle<rd::Label> textVideoAmount, textVideoCaption;
  // Shown instead of the claim buttons while there is nothing to claim today.
  rd::Handle<rd::Label> textComeBack;
  std::vector<rd::Handle<rd::Label>> textDays;  // the slots' "DAY n" captions, by day - 1

  int countLogin = 0;
  bool isReady = false;
  bool isRewardDay3 = false, isRewardDay7 = false;

  void Awake() override;
  void OnEnable() override { SetUIStart(); }

  // The calendar the menu reads to open the popup by itself and to show its button.
  int LoginDayCount() override;
  bool LoginClaimedToday() override;

  void SetUIStart();
  void ButtonClaim(int multiplier);
  void ButtonClaimX2Ads();
  void CloseLogin();

 private:
  void ShowClaimButtons(bool ready, bool video);
  // Closes the popup, then shows the gift panel a character day owes and lets the menu's
  // seven-day button give way once today is claimed.
  void Leave();
};

}  // namespace game
