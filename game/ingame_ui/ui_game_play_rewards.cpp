// The end popups' reward counters: the coin and gem labels count up and their icons pulse with
// the coin sound as each flying icon lands.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/manager.h"
#include "game/ingame_ui/profile_save.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.05f;

void Count(const rd::Handle<EffectUpScore>& label, float to, float from) {
  if (EffectUpScore* e = label.live()) e->StartEffect(to, from);
}

}  // namespace

void UIGamePlayManager::CallStartEffectCoinDefault(int point) { Count(textCoinReward, static_cast<float>(point), 0); }

// The doubled reward: the label goes on from the half already shown to the whole.
void UIGamePlayManager::CallStartEffectCoin(int point) {
  Count(textCoinReward, point * 1.5f, point * 0.5f);
}

void UIGamePlayManager::CallStartEffectGemSplash(int gem) {
  int gems = Manager::database ? Manager::database->Gem() : 0;
  Count(textGem, static_cast<float>(gems), static_cast<float>(gems - gem));
}

void UIGamePlayManager::ScaleIconCoin() { PulseIcon(posEndCoin); }
void UIGamePlayManager::ScaleIconGem() { PulseIcon(posEndGem); }

void UIGamePlayManager::PulseIcon(const rd::Handle<rd::GameObject>& icon) {
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundCoin();
  rd::GameObject* o = icon.live();
  if (!o) return;
  rd::Tweens& tweens = world().tweens();
  rd::Handle<rd::GameObject> target(o);
  rd::TweenOptions back;
  back.onComplete = [&tweens, target] {
    if (rd::GameObject* t = target.live()) tweens.Scale(t, {1, 1}, kPulseTime);
  };
  tweens.Scale(o, {kPulseScale, kPulseScale}, kPulseTime, back);
}

void UIGamePlayManager::GetGemWatchAdsInter() { AddGems(1); }
void UIGamePlayManager::GetGemWatchAdsRewarded() { AddGems(3); }

void UIGamePlayManager::AddGems(int gem) {
  Manager* m = Manager::Existing();
  if (!m || !Manager::database) return;
  Manager::database->SetGem(Manager::database->Gem() + gem);
  SaveProfileKeepingScheme(*m);
  CallStartEffectGemSplash(gem);
}

}  // namespace game
