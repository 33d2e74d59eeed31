#pragma once
// Small steps every part of the fight's interface takes: showing objects that may be missing from
// a trimmed scene, setting texts, the click sound, wiring a button and reading the mode.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ads/ads_manager.h"
#include "game/core/game_mode.h"
#include "game/core/manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game::hud {

inline void SetShown(const rd::Handle<rd::GameObject>& o, bool shown) {
  if (rd::GameObject* g = o.live()) g->SetActive(shown);
}

inline bool Shown(const rd::Handle<rd::GameObject>& o) {
  rd::GameObject* g = o.live();
  return g && g->activeInHierarchy();
}

inline void SetText(const rd::Handle<rd::Label>& label, const std::string& text) {
  if (rd::Label* l = label.live()) l->text = text;
}

inline void Click() {
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundClickButton(TypeSoundClick::Button);
}

// The button's own sound is dropped: every operation plays its own click.
inline void OnClick(rd::Button* b, rd::Object* owner, std::function<void()> fn) {
  if (!b) return;
  b->clickSound.clear();
  b->onClick.AddListener(owner, std::move(fn));
}

inline void OnClick(const rd::Handle<rd::GameObject>& o, rd::Object* owner, std::function<void()> fn) {
  if (rd::GameObject* g = o.live()) OnClick(g->GetComponent<rd::Button>(), owner, std::move(fn));
}

// A video not ready, or no ad front at all, leaves the screen as it is.
inline void ShowRewarded(std::function<void()> reward, const std::string& placement, rd::Object& owner) {
  if (AdsManager::Existing()) AdsManager::Existing()->ShowRewarded(std::move(reward), placement, owner);
}

inline GameMode Mode() {
  Manager* m = Manager::Existing();
  return m ? m->gameMode : GameMode::QuickPlay;
}

}  // namespace game::hud
