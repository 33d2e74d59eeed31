#pragma once
// The loading overlays shown while a match is prepared: the plain one (story, two players,
// survival, offline quick play) and the online one, which stages a short search for an opponent
// before it starts the match itself. The menu starts an overlay, the fight scene ends it once the
// match is ready; both live on the overlay canvas above every scene, survive scene loads and
// swallow every press while they show.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/loading_anim_animator.h"
#include "game/menus/loading_anim_art.h"
#include "engine/core/field_reader.h"

namespace game {

class LoadingAnim final : public rd::Singleton<LoadingAnim> {
 public:
  static void Fields(LoadingAnim& l, rd::FieldReader& f);  // its designer fields
  static constexpr const char* kDefaultCharacter = "char_default";
  static constexpr float kDesignAspect = 1.777778f;
  static constexpr float kSearchMin = 4, kSearchMax = 6;  // the staged search, seconds
  static constexpr float kFoundHold = 1.5f;
  static constexpr const char* kTipsFile = "prefabs/ui/loading_tips.json";

  rd::Handle<rd::GameObject> Loading;
  rd::Handle<LoadingFighter> skinCharacter_Left, skinCharacter_Right;
  rd::Handle<LoadingAnimator> loadingAnimator;
  float time = 3;
  std::string idPlayer = kDefaultCharacter, idPlayer2 = kDefaultCharacter;

  rd::Handle<rd::GameObject> online_Loading;
  rd::Handle<LoadingFighter> online_skinCharacter_Left, online_skinCharacter_Right;
  rd::Handle<LoadingAnimator> online_loadingAnimator;
  std::string online_idPlayer = kDefaultCharacter, online_idPlayer2 = kDefaultCharacter;
  rd::Handle<rd::Image> avatarPlayer1, flagPlayer1, avatarPlayer2, flagPlayer2;
  rd::Handle<rd::Label> namePlayer1, namePlayer2;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CallStartLoading();
  void CallEndLoading();
  void DisableLoading();
  void HideLoading() { DisableLoading(); }
  void ResetSkin();
  void CallStartLoadingOnline();
  void CallEndLoadingOnline();
  void ButtonBackMenu();

  bool IsShowing() const;        // the plain overlay
  bool IsOnlineShowing() const;
  // Scales both overlays for a screen of that shape (narrower than 16:9 enlarges them).
  void FitScreen(float aspect);

 private:
  void Build();
  void PickTip();
  void ShowLocalPlayer();
  // The opponent side shows what the web service answers; until it does, or when it does not,
  // the last opponent found stays.
  void SearchOnlineOpponent();
  rd::Sequence SearchOpponent();
  void HideAfter(rd::Handle<rd::GameObject> overlay, rd::TaskId* pending);

  std::vector<rd::Handle<rd::Label>> tips_;
  std::vector<std::string> tipKeys_;  // looked up when shown, in the language of the moment
  rd::TaskId pendingHide_ = 0, onlinePendingHide_ = 0;
  rd::TaskId search_ = 0;
};

}  // namespace game
