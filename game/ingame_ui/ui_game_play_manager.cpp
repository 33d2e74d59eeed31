#include "game/ingame_ui/ui_game_play_manager.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/loading_anim.h"
#include "game/online/facebook_manager.h"
#include "game/online/services_manager.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

using hud::Mode;
using hud::SetShown;
using hud::SetText;

constexpr const char* kBlueBar = "Barre gauche";
constexpr const char* kRedBar = "Barre droite";

void ShowCharacter(const rd::Handle<rd::Image>& image, const std::string& id) {
  rd::Image* i = image.live();
  Manager* m = Manager::Existing();
  if (!i || !m) return;
  // A side with no stored character fights as the default one, and shows it.
  const std::string& shown = id.empty() ? m->setting.idCharacterDefault : id;
  if (std::optional<std::string> sprite = m->GetAvatarSprite(shown)) i->sprite = *sprite;
}

}  // namespace

void UIGamePlayManager::Awake() { world().context().Bind<MatchScreens>(*this, *this); }

void UIGamePlayManager::OnDestroy() { world().context().Unbind<MatchScreens>(*this); }

void UIGamePlayManager::OnEnable() {
  if (Mode() == GameMode::TwoPlayer) {
    if (GameParameter::controlVersion == ControlVersion::TwoHand) {
      GameParameter::controlVersion = ControlVersion::OneHand;
      GameParameter::epControl2Player = true;
    }
    SetShown(joystick2, true);
    SetText(textNamePlayer1, "PLAYER1");
    SetText(textNamePlayer2, "PLAYER2");
  } else {
    SetShown(joystick2, false);
  }
  if (Manager::database && !Manager::database->isFirstTut) {
    SetShown(selectControl, true);
    SetTimeScale(0);
  }
}

void UIGamePlayManager::Start() {
  FindFightParts();
  WireButtons();
  RegisterBackActions();
  if (Mode() == GameMode::Survival) {
    SetShown(uiTopStoryMode, false);
    SetShown(popupEndRoundSurvival, true);
    return;
  }
  SetShown(popupEndRoundSurvival, false);
  SetupTopBar();
  SetupRoundMarkers();
  pause.SetupTextMusicSetting();
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundBG(TypeSoundBG::Gameplay);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::Ingame);
  CountMatch();
}

// The fight scene may name its bars and camera for this controller; where it does not, they are
// the scene's objects of those names.
void UIGamePlayManager::FindFightParts() {
  auto bar = [this](const char* name) -> FighterHealthBar* {
    rd::GameObject* o = world().Find(name, true);
    return o ? o->GetComponentInChildren<FighterHealthBar>(true) : nullptr;
  };
  if (!hpPlayer.live()) hpPlayer.Reset(bar(kBlueBar));
  if (!hpEnemy.live()) hpEnemy.Reset(bar(kRedBar));
  if (!mainCam.live()) mainCam.Reset(world().FindObjectOfType<DuelCamera>(true));
}

void UIGamePlayManager::WireButtons() {
  hud::OnClick(buttonOneHand.live(), this, [this] { ButtonSelectControl(true); });
  hud::OnClick(buttonTwoHand.live(), this, [this] { ButtonSelectControl(false); });
  pause.WireButtons();
  end.WireButtons();
  revival.WireButtons();
  rate.WireButtons();
}

// Owned by this controller, so the back key drops them with the scene; the next round's HUD
// registers its own.
void UIGamePlayManager::RegisterBackActions() {
  BackKeyManager* keys = BackKeyManager::Instance();
  keys->SetBackAction(BackAction::Pause, [this] { pause.ButtonPause(); }, this);
  keys->SetBackAction(BackAction::Resume, [this] { pause.ButtonResume(); }, this);
  keys->SetBackAction(BackAction::Home, [this] { ButtonHome(); }, this);
  keys->SetBackAction(BackAction::NoThank, [this] { revival.ButtonNoThank(); }, this);
}

// From the pause popup, or as one of the end popup's buttons under its lock.
void UIGamePlayManager::ButtonHome() {
  if (end.Shown() && !end.Lock()) return;
  StopAllSequences();
  BackKeyManager* keys = BackKeyManager::Instance();
  keys->isClickButtonEndGame = true;
  hud::Click();
  SetTimeScale(1);
  keys->ChangeCurrentPopup(CurrentPopup::Menu);
  if (Manager* m = Manager::Existing()) {
    m->isShowStoryPopup = false;
    m->LoadMenu();
  }
}

void UIGamePlayManager::ButtonSelectControl(bool isOneHand) {
  GameParameter::controlVersion = isOneHand ? ControlVersion::OneHand : ControlVersion::TwoHand;
  if (rd::GameObject* panel = selectControl.live()) panel->SetActive(false);
  if (PlayerDirection* p = playerDir1.live()) p->CheckControlPlayer();
  // Stored at once: the profile takes the scheme at every save, and the choice is asked only once.
  if (Manager* m = Manager::Existing(); m && Manager::database) m->SaveData();
  SetTimeScale(1);
}

void UIGamePlayManager::Update() {
  if (checkAnimLoading) return;
  checkAnimLoading = true;
  EndLoadingOverlay();
}

// Every mode shows the two fighters' faces; quick play names them from the online screens.
void UIGamePlayManager::SetupTopBar() {
  SetupCharacterPortraits();
  if (Mode() == GameMode::QuickPlay) SetupQuickPlayPortraits();
}

// The social login and the matchmaking opponent come from the online screens; until they have
// filled anything in, the fighters' faces stay and the names fall back to the defaults.
void UIGamePlayManager::SetupQuickPlayPortraits() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  // The defaults read in the player's language; a stored social-login name is shown as it is.
  SetText(textNamePlayer1, prefs.GetString(kNameKey, ResourceManager::GetString("hud_you")));
  // The logged-in player's picture, else the one saved on this device for a remembered player.
  FacebookManager* login = FacebookManager::Existing();
  bool remembered = prefs.GetInt(FacebookManager::kAutoLoginKey, 0) == 1;
  if (rd::Image* picture = avaPlayer.live(); picture && login && (login->player || remembered))
    picture->picture = login->AvatarPicture();
  // The opponent the matchmaking screen found (the last one found when that search failed).
  ServicesManager* services = ServicesManager::Existing();
  const OpponentUser* opponent = services && !services->opponent.name.empty() ? &services->opponent : nullptr;
  SetText(textNamePlayer2, opponent ? opponent->name : ResourceManager::GetString("hud_enemy"));
  if (rd::Image* flag = flagEnemy.live()) {
    flag->gameObject().SetActive(opponent != nullptr);
    if (opponent) flag->sprite = ServicesManager::FlagSprite(opponent->country);
  }
  if (rd::Image* picture = avaEnemy.live()) picture->picture = opponent ? opponent->avatar : "";
}

void UIGamePlayManager::SetupCharacterPortraits() {
  Manager* m = Manager::Existing();
  if (!m) return;
  ShowCharacter(spritePlayer, m->CharacterOfPlayer1());
  ShowCharacter(spriteEnemy, m->CharacterOfPlayer2());
}

void UIGamePlayManager::SetupRoundMarkers() {
  Manager* m = Manager::Existing();
  SetShown(imgBoPlayer, m && m->playerBo == 1);
  SetShown(imgBoEnemy, m && m->enemyBo == 1);
}

void UIGamePlayManager::CountMatch() {
  Manager* m = Manager::Existing();
  if (!m) return;
  double now = world().time().unscaledTime;
  m->lastTimePlayLevel = now;
  if (m->playerBo == 0) m->lastTimePlayBo3 = static_cast<float>(now);
  if (Manager::database) {
    Manager::database->countPlayNoAds += 1;
    m->SaveData();
  }
  if (Manager::hooks.loadFullAds) {
    Manager::hooks.loadFullAds("middle_round");
    Manager::hooks.loadFullAds("back_menu");
  }
}

void UIGamePlayManager::EndLoadingOverlay() {
  LoadingAnim* loading = LoadingAnim::Existing();
  if (!loading) return;
  GameMode mode = Mode();
  if (mode == GameMode::Survival) {
    loading->DisableLoading();
  } else if (mode == GameMode::QuickPlay && Manager::database && Manager::database->isFirstTut) {
    loading->CallEndLoadingOnline();
  } else {
    loading->CallEndLoading();
  }
}

void UIGamePlayManager::SetTimeScale(float scale) { world().time().timeScale = scale; }

}  // namespace game
