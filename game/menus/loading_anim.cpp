/*
 * Drives two overlays, plain and online, that are built once and then switched on and off. A start
 * call cancels a pending hide, activates its overlay, picks a tip, refreshes the skins and plays
 * the entrance. An end call plays the exit and leaves a timer to deactivate the overlay. The
 * online start also runs a sequence that waits, plays the found clip and starts the match, so
 * going back has to stop that sequence as well.
 */
#include "game/menus/loading_anim.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/core/match_configuration.h"
#include "game/core/scene_names.h"
#include "game/menus/loading_anim_view.h"
#include "game/menus/loading_tips.h"
#include "game/online/facebook_manager.h"
#include "game/online/services_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void LoadingAnim::Fields(LoadingAnim& l, rd::FieldReader& f) {
  f.Float("time", &l.time, 0, 60);
}

namespace {

bool Shown(const rd::Handle<rd::GameObject>& overlay) {
  rd::GameObject* o = overlay.live();
  return o && o->activeSelf();
}

// Uniform in [kSearchMin, kSearchMax): the top end itself is never drawn.
float SearchSeconds(rd::Random& random) {
  // Dividing a 32-bit draw by 2^32 gives a fraction of the range: a draw of 2147483648 gives 0.5,
  // so 4 + 2 * 0.5 = 5 seconds.
  double unit = random.NextU32() / 4294967296.0;
  return static_cast<float>(LoadingAnim::kSearchMin + (LoadingAnim::kSearchMax - LoadingAnim::kSearchMin) * unit);
}

void Play(const rd::Handle<LoadingAnimator>& animator, const char* state, float duration = 0) {
  if (LoadingAnimator* a = animator.live()) a->Play(state, duration);
}

}  // namespace

void LoadingAnim::Awake() {
  world().DontDestroyOnLoad(&gameObject());
  if (!Loading || !online_Loading) Build();
  tipKeys_ = ReadTipKeys(rd::Services::Of(world()).resources().ReadText(kTipsFile));
  // A hook that is already set stays. The lambda looks the instance up on each call instead of
  // capturing `this`, so it does nothing when no instance exists.
  if (!Manager::hooks.refreshLoadingSkins)
    Manager::hooks.refreshLoadingSkins = [] {
      if (LoadingAnim* l = LoadingAnim::Existing()) l->ResetSkin();
    };
}

void LoadingAnim::Build() {
  auto adopt = [](const LoadingView& v, rd::Handle<rd::GameObject>& root, rd::Handle<LoadingFighter>& left,
                  rd::Handle<LoadingFighter>& right, rd::Handle<LoadingAnimator>& animator) {
    root.Reset(v.root);
    left.Reset(v.left);
    right.Reset(v.right);
    animator.Reset(v.animator);
  };
  LoadingView plain = BuildLoadingOverlay(world(), "Loading", false);
  adopt(plain, Loading, skinCharacter_Left, skinCharacter_Right, loadingAnimator);
  LoadingView online = BuildLoadingOverlay(world(), "online_Loading", true);
  adopt(online, online_Loading, online_skinCharacter_Left, online_skinCharacter_Right, online_loadingAnimator);
  // PickTip writes the same text to both labels, so it need not know which overlay is up.
  tips_ = {rd::Handle<rd::Label>(plain.tip), rd::Handle<rd::Label>(online.tip)};
  avatarPlayer1.Reset(online.player1.avatar);
  flagPlayer1.Reset(online.player1.flag);
  namePlayer1.Reset(online.player1.name);
  avatarPlayer2.Reset(online.player2.avatar);
  flagPlayer2.Reset(online.player2.flag);
  namePlayer2.Reset(online.player2.name);
  // The listener holds a handle rather than `this`: a press that comes after this object is gone
  // finds nothing live and is ignored.
  rd::Handle<LoadingAnim> self(this);
  online.back->onClick.AddListener([self] {
    if (LoadingAnim* l = self.live()) l->ButtonBackMenu();
  });
}

void LoadingAnim::Start() {
  rd::Input* input = rd::Input::Of(world());
  // Without a window height there is no aspect to divide out, and the overlays keep the scale they
  // were built with.
  if (!input || input->windowSize().y <= 0) return;
  float aspect = input->windowSize().x / input->windowSize().y;
  if (Manager* m = Manager::Existing()) m->scaleScreen = aspect;
  FitScreen(aspect);
}

void LoadingAnim::FitScreen(float aspect) {
  if (aspect <= 0) return;
  // A 4:3 screen has aspect 1.333, so k = 1.777778 / 1.333 = 1.333 and the overlays grow by a
  // third. At the design aspect or wider, k stays 1.
  float k = aspect < kDesignAspect ? kDesignAspect / aspect : 1.f;
  for (auto* overlay : {Loading.live(), online_Loading.live()})
    if (overlay) overlay->transform.SetLocalScale({k, k});
}

void LoadingAnim::OnDestroy() {
  // The overlays sit on the persistent canvas, not under this object.
  for (auto* overlay : {Loading.live(), online_Loading.live()})
    if (overlay) world().Destroy(overlay);
}

void LoadingAnim::CallStartLoading() {
  rd::GameObject* overlay = Loading.live();
  if (!overlay) return;
  // A hide left over from an earlier end would switch this new overlay off in the middle of
  // loading. Zeroing the id also lets the next CallEndLoading past its guard.
  CancelInvoke(pendingHide_);
  pendingHide_ = 0;
  overlay->SetActive(true);
  PickTip();
  ResetSkin();
  Play(loadingAnimator, "StartLoadingAnimation");
}

void LoadingAnim::CallEndLoading() {
  // Only what shows is ended, once: a second end, or one without a start, would replay the
  // exit of an overlay nobody is waiting on.
  if (!IsShowing() || pendingHide_) return;
  // The exit clip and the hide timer share `time`: with 3 seconds the fade covers the last 1.5 and
  // the overlay is deactivated as it runs out.
  Play(loadingAnimator, "EndLoadingAnimation", time);
  HideAfter(Loading, &pendingHide_);
}

void LoadingAnim::DisableLoading() {
  // Closes without an exit clip. The pending hide is dropped too, or it could close an overlay
  // started later.
  CancelInvoke(pendingHide_);
  pendingHide_ = 0;
  if (rd::GameObject* overlay = Loading.live()) overlay->SetActive(false);
}

// The timer id is kept through `pending` and goes back to 0 when the timer fires; a non-zero id
// tells the end calls that an exit is already running. The pointer must stay valid until the timer
// has fired or been cancelled, which is why it points at a member.
void LoadingAnim::HideAfter(rd::Handle<rd::GameObject> overlay, rd::TaskId* pending) {
  // Unscaled: a stopped game clock must not leave the overlay up, swallowing every press.
  *pending = InvokeUnscaled(time, [overlay, pending] {
    *pending = 0;
    if (rd::GameObject* o = overlay.live()) o->SetActive(false);
  });
}

// Both overlays get the same pair of ids whether they show or not, so the refresh hook can call
// this at any moment. With no manager, or an empty id, that side falls back to the default
// character.
void LoadingAnim::ResetSkin() {
  Manager* manager = Manager::Existing();
  std::string left = manager ? manager->CharacterOfPlayer1() : "";
  std::string right = manager ? manager->CharacterOfPlayer2() : "";
  idPlayer = online_idPlayer = left.empty() ? kDefaultCharacter : left;
  idPlayer2 = online_idPlayer2 = right.empty() ? kDefaultCharacter : right;
  if (auto* f = skinCharacter_Left.live()) f->characterId = idPlayer;
  if (auto* f = skinCharacter_Right.live()) f->characterId = idPlayer2;
  if (auto* f = online_skinCharacter_Left.live()) f->characterId = online_idPlayer;
  if (auto* f = online_skinCharacter_Right.live()) f->characterId = online_idPlayer2;
}

void LoadingAnim::PickTip() {
  if (tipKeys_.empty()) return;
  int i = rd::Services::Of(world()).random().Range(0, static_cast<int>(tipKeys_.size()));
  std::string text = ResourceManager::GetString(tipKeys_[static_cast<size_t>(i)]);
  for (auto& tip : tips_)
    if (rd::Label* label = tip.live()) label->text = text;
}

void LoadingAnim::ShowLocalPlayer() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  bool loggedIn = prefs.GetInt("auto_login") == 1;
  FacebookManager* login = FacebookManager::Existing();
  std::string socialName = login && login->player ? login->player->userName : "";
  std::string socialPicture = login ? login->AvatarPicture() : "";
  if (rd::Image* avatar = avatarPlayer1.live()) avatar->picture = socialPicture;
  // The stored name fills in when there is no logged-in player or that player's name is empty.
  if (rd::Label* name = namePlayer1.live()) name->text = socialName.empty() ? prefs.GetString("fb_name") : socialName;
  if (rd::Image* flag = flagPlayer1.live()) {
    flag->gameObject().SetActive(loggedIn);
    flag->sprite = ServicesManager::FlagSprite(prefs.GetString("country_code"));
  }
}

void LoadingAnim::CallStartLoadingOnline() {
  rd::GameObject* overlay = online_Loading.live();
  if (!overlay) return;
  CancelInvoke(onlinePendingHide_);
  onlinePendingHide_ = 0;
  // A search still running from an earlier start would go on to start a match of its own.
  StopSequence(search_);
  overlay->SetActive(true);
  PickTip();
  Play(online_loadingAnimator, "StartLoadingOnlineAnimation");
  ResetSkin();
  ShowLocalPlayer();
  // The opponent's name and flag are cleared before SearchOnlineOpponent, which may show a known
  // opponent at once; the other order would wipe it.
  if (rd::Label* name = namePlayer2.live()) name->text.clear();
  if (rd::Image* flag = flagPlayer2.live()) flag->gameObject().SetActive(false);
  SearchOnlineOpponent();
  search_ = StartSequence(SearchOpponent());
  if (Manager::hooks.loadFullAds) Manager::hooks.loadFullAds("end_game");
}

void LoadingAnim::SearchOnlineOpponent() {
  ServicesManager* services = ServicesManager::Instance();
  if (!services) return;
  // The slots are handed over before ShowOpponent and GetRandomOpponent are called, so the service
  // already points at this overlay's right side.
  services->ava = avatarPlayer2;
  services->flag = flagPlayer2;
  services->name = namePlayer2;
  if (!services->opponent.name.empty()) services->ShowOpponent();
  services->GetRandomOpponent();
}

rd::Sequence LoadingAnim::SearchOpponent() {
  // Staged: the wait does not depend on the web service's answer.
  co_await rd::UnscaledSeconds(SearchSeconds(rd::Services::Of(world()).random()));
  Play(online_loadingAnimator, "LoadingOnlineSuccessAnimation");
  co_await rd::UnscaledSeconds(kFoundHold);
  // The sequence is about to end, so its id is dropped and a later start has no old search to
  // stop. The match begins 5.5 to 7.5 seconds after the search started.
  search_ = 0;
  if (MatchConfiguration* config = world().context().Get<MatchConfiguration>()) config->StartSinglePlayMatch();
}

void LoadingAnim::CallEndLoadingOnline() {
  if (!IsOnlineShowing() || onlinePendingHide_) return;
  Play(online_loadingAnimator, "EndLoadingOnlineAnimation", time);
  HideAfter(online_Loading, &onlinePendingHide_);
}

void LoadingAnim::ButtonBackMenu() {
  // This has to stop the search, which would otherwise start a match after the player has gone
  // back to the menu.
  StopAllSequences();
  search_ = 0;
  CancelInvoke(onlinePendingHide_);
  onlinePendingHide_ = 0;
  // The overlay survives scene loads, so loading the menu would not take it down.
  if (rd::GameObject* overlay = online_Loading.live()) overlay->SetActive(false);
  world().LoadScene(kMenuScene);
}

bool LoadingAnim::IsShowing() const { return Shown(Loading); }
bool LoadingAnim::IsOnlineShowing() const { return Shown(online_Loading); }

}  // namespace game
