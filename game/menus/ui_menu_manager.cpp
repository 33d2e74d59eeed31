// The main menu's life: what its creation and first frame set up, the currency and the fly-ins.
#include "game/menus/ui_menu_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_manager.h"
#include "game/ads/orvane_constant.h"
#include "game/core/character_ids.h"
#include "game/core/constant.h"
#include "game/core/counting_text.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/effect_coin.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

// Sets up the main menu, keeps the coin and gem counters, and flies reward icons to them. Awake
// handles the rating prompt and the first-run gift, and Start then reads whether the gift panel
// was left open when it picks the back-key state. Currency changes go through the profile and are
// saved at once; the variants without text leave the label behind, so that a fly-in can count it
// up later. The fly-in calls read the profile's total, so the reward has to be booked before they
// run.
constexpr const char* kFirstRateCount = "FirstRateCount";
constexpr float kPulseScale = 1.2f, kPulseTime = 0.05f;
constexpr float kCanvasPixelsPerUnit = 100;  // the fly-in spread is given in world units

// A missing object or rect gives (0, 0), so callers need no test of their own.
rd::Vec2 CanvasPoint(const rd::GameObject* o) {
  auto* rect = o ? o->GetComponent<rd::RectTransform>() : nullptr;
  return rect ? rect->CanvasCenter() : rd::Vec2{};
}

void Pulse(rd::World& world, rd::GameObject* icon) {
  if (!icon) return;
  if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundCoin();
  rd::Handle<rd::GameObject> target(icon);
  // Icons can land in quick succession, so a pulse still running is dropped before a new one
  // starts.
  world.tweens().KillAll(icon);
  rd::TweenOptions back;
  // The way back starts when the way up is done, so a whole pulse takes 0.05 + 0.05 = 0.1. The
  // icon is looked up again because it may be gone by then.
  back.onComplete = [target, &world] {
    if (rd::GameObject* o = target.live()) world.tweens().Scale(o, {1, 1}, kPulseTime);
  };
  world.tweens().Scale(icon, {kPulseScale, kPulseScale}, kPulseTime, back);
}

}  // namespace

void UIMenuManager::Awake() {
  CountRateEntries();
  FirstRunGift();
}

void UIMenuManager::CountRateEntries() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  // The first creation turns 0 into 1 and shows nothing, the second shows the prompt and stores 2,
  // and later ones match neither branch. The prompt therefore comes up here once.
  int count = prefs.GetInt(kFirstRateCount, 0);
  if (count == 0) {
    prefs.SetInt(kFirstRateCount, 1);
  } else if (count == 1) {
    rate.ShowPopRateUs();
    if (rd::GameObject* content = rate.contentPopRate.live()) {
      // Running tweens on the content are stopped and it is put at full size, so the prompt stands
      // complete at once.
      world().tweens().KillAll(content);
      content->transform.SetLocalScale({1, 1});
    }
    prefs.SetInt(kFirstRateCount, 2);
  }
}

// The gift is saved together with the flag that it was given: a run killed while the panel is
// open must not send the player back through the tutorial at every start.
void UIMenuManager::FirstRunGift() {
  Database* profile = Manager::database.get();
  // The flag is set at the end of this method, so it means that the gift has been dealt with.
  if (!profile || profile->isFirstTut) return;
  profile->idWing1 = 0;
  // The panel shows the fighter who joins, not a wrapped box.
  Manager* m = Manager::Existing();
  auto face = m ? m->GetAvatarSprite(character_id::kLumbrel) : std::nullopt;
  // Without a manager or a portrait the panel still opens, with the content it already has.
  if (face) {
    ShowGiftPanel(*face, {1, 1}, "menu_first_gift_text");
  } else if (rd::GameObject* panel = panelFirstGift.live()) {
    panel->SetActive(true);
  }
  CharacterDB* gift = profile->characters.Find(character_id::kLumbrel);
  // If the gift character is already unlocked, both players' chosen characters stay as they are.
  if (gift && !gift->isUnlock) {
    if (Manager* manager = Manager::Existing()) {
      manager->idCurEnemyStory = character_id::kRally;
      // A pending character try is cancelled, since the gift character becomes player 1's choice
      // below.
      manager->isTryCharacter = false;
      manager->isTryCharacter1 = false;
    }
    gift->isUnlock = true;
    profile->idCharacter = character_id::kLumbrel;
    profile->idCharacter2 = character_id::kRally;
  }
  // Set even when the record was missing or already unlocked, so the gift is not offered again.
  profile->isFirstTut = true;
  Save();
}

void UIMenuManager::Start() {
  // Runs first so that the login and shop popups are known before the login check further down.
  FindRewardPopups();
  ShowTotals();
  // The flag is a one-time request: it is cleared as it is carried out, so later menu entries
  // leave the control version alone.
  if (GameParameter::epControl2Player) {
    GameParameter::epControl2Player = false;
    GameParameter::controlVersion = ControlVersion::TwoHand;
  }
  settings.Refresh();
  // The score is stored as a float and cut to whole numbers for display: 57.9 appears as 57.
  if (rd::Label* best = textHighScoreSurvival.live())
    best->text = std::to_string(static_cast<int>(rd::Services::Of(world()).prefs().GetFloat(GameParameter::HighScore_Survival, 0)));
  if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundBG(TypeSoundBG::Menu);
  BackKeyManager* keys = BackKeyManager::Instance();
  // The plain menu state comes first, and an open gift panel then replaces it. The other order
  // would lose the gift state.
  keys->ChangeCurrentPopup(CurrentPopup::Menu);
  ConnectBackKey();
  if (rd::GameObject* gift = panelFirstGift.live(); gift && gift->activeSelf())
    keys->ChangeCurrentPopup(CurrentPopup::MenuStartReward);
  BookFightTime();
  if (Database* profile = Manager::database.get()) {
    // The first time through only sets the flag and saves it; the seven-day check starts with the
    // next menu entry.
    if (profile->isFirstLogin7Day) {
      CheckLogin7Day();
    } else {
      profile->isFirstLogin7Day = true;
      Save();
    }
  }
  keys->isClickButtonEndGame = false;
  social.InitFacebook();
  CheckButtonLinkFB();
  if (AdsManager* ads = AdsManager::Existing()) {
    ads->LoadFullAds(Constant::ADS_MIDDLE_ROUND);
    // Shown before the load below, which then fetches an ad for a later return to the menu.
    ads->ShowFullAds(Constant::ADS_BACK_MENU);
    ads->LoadFullAds(Constant::ADS_BACK_MENU);
  }
}

// Paired with OnDisable, so a disabled menu does not go on listening.
void UIMenuManager::OnEnable() { social.Listen(); }

void UIMenuManager::OnDisable() { social.StopListening(); }

void UIMenuManager::ConnectBackKey() {
  // The actions capture this menu, so they must not run after it has been destroyed. The menu is
  // passed along with each of them as the last argument.
  BackKeyManager* keys = BackKeyManager::Instance();
  keys->SetBackAction(BackAction::CloseSetting, [this] { settings.ButtonCloseSetting(); }, this);
  keys->SetBackAction(BackAction::CloseShop, [this] { ButtonCloseShop(); }, this);
  keys->SetBackAction(BackAction::ClosePanelFistGift, [this] { ClosePanelFistGift(); }, this);
  keys->SetBackAction(BackAction::ClosePopupLogin7Day, [this] { ClosePopupLogin7Day(); }, this);
  keys->SetBackAction(BackAction::CloseFreeCoin, [this] { freeCoin.ClosePopupFreeCoin(); }, this);
  keys->SetBackAction(BackAction::ShowQuit, [this] { quit.ShowPopupQuit(); }, this);
  keys->SetBackAction(BackAction::CloseQuit, [this] { quit.ClosePopupQuit(); }, this);
}

// Fight time since the last booking; the stamp moves on so a second menu entry books nothing twice.
void UIMenuManager::BookFightTime() {
  Manager* manager = Manager::Existing();
  Database* profile = Manager::database.get();
  if (!manager || !profile) return;
  // Unscaled time is not changed by slow motion or a pause in the game's time scale.
  double now = world().time().unscaledTime;
  // With a stamp of 100 and a clock at 160.7, 60 seconds are booked and the fraction is dropped. A
  // stamp ahead of the clock books 0 instead of a negative time.
  int seconds = static_cast<int>(std::max(0.0, now - manager->lastTimePlayLevel));
  profile->SetTimePlayLevel(profile->TimePlayLevel() + seconds);
  manager->lastTimePlayLevel = now;
}

void UIMenuManager::Save() {
  if (Manager* manager = Manager::Existing()) manager->SaveData();
}

void UIMenuManager::Log(const std::string& action, const std::string& value) {
  Orvane::Constant::LogUIInteraction("menu", action, value);
}

void UIMenuManager::Click(bool back) {
  if (SoundManager* sound = SoundManager::Existing())
    sound->PlaySoundClickButton(back ? TypeSoundClick::Back : TypeSoundClick::Button);
}

void UIMenuManager::ShowTotals() {
  Database* profile = Manager::database.get();
  if (!profile) return;
  if (rd::Label* coin = textCoin.live()) coin->text = std::to_string(profile->Coin());
  if (rd::Label* gem = textGem.live()) gem->text = std::to_string(profile->Gem());
}

// --- currency

void UIMenuManager::SetCoinNoText(int amount) {
  // The amount is signed and the balance is not checked here, so a caller that spends, such as
  // UICharacterManager::Pay, compares it with the price first. The gem version follows the same
  // rule.
  Database* profile = Manager::database.get();
  if (!profile) return;
  profile->AddCoin(amount);
  Save();
}

void UIMenuManager::SetCoin(int amount) {
  SetCoinNoText(amount);
  ShowTotals();
}

void UIMenuManager::SetGemNoText(int amount) {
  Database* profile = Manager::database.get();
  if (!profile) return;
  profile->AddGem(amount);
  Save();
}

void UIMenuManager::SetGem(int amount) {
  SetGemNoText(amount);
  ShowTotals();
}

// --- fly-ins

// The reward screens (seven-day login, shop) sit on a canvas of their own beside the menu's, so
// the menu finds them by name when the designer has not pointed at them.
void UIMenuManager::FindRewardPopups() {
  auto find = [this](rd::Handle<rd::GameObject>& root, rd::Handle<rd::GameObject>& content, const char* name) {
    // A reference set by the designer wins, and its content is then left alone as well.
    if (root) return;
    rd::GameObject* found = world().Find(name, true);  // a popup rests inactive
    if (!found) return;
    root.Reset(found);
    if (rd::GameObject* panel = found->Find("Content")) content.Reset(panel);
  };
  find(uiLogin7Day, contentUILogin7Day, "UILogin7Day");
  find(popupShop, contentPopupShop, "PopupShop");
}

void UIMenuManager::StartCounting(rd::Label* label, int to, int from) {
  if (!label) return;
  // A label with a CountingText runs from the old number to the new one; a plain label shows the
  // final number at once.
  if (CountingText* counting = label->gameObject().GetComponent<CountingText>())
    counting->CountUp(static_cast<float>(to), static_cast<float>(from));
  else
    label->text = std::to_string(to);
}

namespace {

// What a counter label shows now, as a number; a label that is not one counts from the total.
int ShownNumber(const rd::Label* label, int fallback) {
  if (!label) return fallback;
  int value = 0;
  const char* begin = label->text.data();
  const char* end = begin + label->text.size();
  auto [rest, error] = std::from_chars(begin, end, value);
  // The whole text has to be a number: "120" gives 120, while "1,200" stops at the comma and gives
  // the fallback, as does an empty label.
  return error == std::errc() && rest == end ? value : fallback;
}

}  // namespace

void UIMenuManager::CallStartEffectCoin(int numberPos, int point) {
  int total = Manager::database ? Manager::database->Coin() : 0;
  // The total already includes the reward: with 150 coins after a gain of 50, the label counts
  // from 100 to 150.
  StartCounting(textCoin.live(), total, total - point);
  StartFlyIn(listEffectCoin, posStartEffectCoin, numberPos, posEndCoin.live());
}

void UIMenuManager::CallStartEffectCoin(int numberPos) {
  int total = Manager::database ? Manager::database->Coin() : 0;
  // The gain is what the label has yet to show: a total of 150 with 100 on the label gives 50. An
  // unreadable label gives 0, so it starts at the total.
  CallStartEffectCoin(numberPos, total - ShownNumber(textCoin.live(), total));
}

void UIMenuManager::CallStartEffectGem(int numberPos, int gem) {
  int total = Manager::database ? Manager::database->Gem() : 0;
  StartCounting(textGem.live(), total, total - gem);
  StartFlyIn(listEffectGem, posStartEffectGem, numberPos, posEndGem.live());
}

void UIMenuManager::CallStartEffectGem(int numberPos) {
  int total = Manager::database ? Manager::database->Gem() : 0;
  // Works out the missing gems as the coin version does, from the label and the booked total.
  CallStartEffectGem(numberPos, total - ShownNumber(textGem.live(), total));
}

// An anchor outside the table flies from the counter itself rather than from nowhere.
void UIMenuManager::StartFlyIn(const std::vector<rd::Handle<EffectCoin>>& icons,
                               const std::vector<rd::Handle<rd::GameObject>>& anchors, int numberPos, rd::GameObject* end) {
  rd::Vec2 target = CanvasPoint(end);
  rd::GameObject* anchor = numberPos >= 0 && numberPos < static_cast<int>(anchors.size()) ? anchors[numberPos].live() : nullptr;
  StartSequence(FlyIn(icons, anchor ? CanvasPoint(anchor) : target, target));
}

// The list is taken by value because the sequence pauses between icons and goes on after the
// caller has returned.
rd::Sequence UIMenuManager::FlyIn(std::vector<rd::Handle<EffectCoin>> icons, rd::Vec2 origin, rd::Vec2 end) {
  rd::Random& random = rd::Services::Of(world()).random();
  // A spread of 2 world units would become 200 on the canvas, so the middle point lies up to 200
  // to either side of the origin on each axis.
  const float spread = kEffectSpread * kCanvasPixelsPerUnit;
  for (auto& handle : icons) {
    if (EffectCoin* icon = handle.live()) {
      icon->Place(origin);
      rd::Vec2 mid = origin + rd::Vec2{random.Range(-spread, spread), random.Range(-spread, spread)};
      icon->SetUp(mid, end);
    }
    // The wait also follows a dead handle, so a missing icon leaves a gap and the rhythm of the
    // others stays the same.
    co_await rd::Seconds(kEffectInterval);
  }
}

void UIMenuManager::ScaleIconCoin() { Pulse(world(), posEndCoin.live()); }

void UIMenuManager::ScaleIconGem() { Pulse(world(), posEndGem.live()); }

}  // namespace game
