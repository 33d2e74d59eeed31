/*
 * Asks the player to confirm a sign-in and passes the choice to a callback. Ask finds the popup or
 * builds it from its prefab, then Open stores the callback and shows the text. The buttons and
 * OnDisable all end in Answer, which empties answer_ first, so a non-empty answer_ means a
 * question is still waiting.
 */
#include "game/core/stacked_popup.h"
#include "game/online/social_consent_popup.h"

#include "engine/core/field_reader.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/ui/overlay.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void SocialConsentPopup::Fields(SocialConsentPopup& p, rd::FieldReader& f) {
  f.Ref("text", &p.text).Ref("buttonOk", &p.buttonOk).Ref("buttonCancel", &p.buttonCancel);
}

void SocialConsentPopup::Ask(rd::World& world, const std::string& name, std::function<void(bool accepted)> answer) {
  SocialConsentPopup* popup = world.FindObjectOfType<SocialConsentPopup>(true);
  if (!popup) {
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load(kPrefab, &errors);
    rd::GameObject* o = prefab ? rd::Instantiate(world, *prefab, &rd::OverlayCanvas(world)) : nullptr;
    popup = o ? o->GetComponent<SocialConsentPopup>() : nullptr;
    // A missing prefab, or one without this component, counts as a refusal, so the sign-in is not
    // left waiting for an answer.
    if (!popup) {
      rd::LogWithDetails(rd::LogLevel::kError, "ragduel", std::string("the sign-in question ") + kPrefab + " did not load:",
                         errors);
      if (answer) answer(false);
      return;
    }
  }
  popup->Open(name, std::move(answer));
}

void SocialConsentPopup::Awake() {
  if (rd::Button* ok = buttonOk.live()) ok->onClick.AddListener(this, [this] { Answer(true); });
  if (rd::Button* cancel = buttonCancel.live()) cancel->onClick.AddListener(this, [this] { Answer(false); });
}

void SocialConsentPopup::Open(const std::string& name, std::function<void(bool accepted)> answer) {
  // The waiting callback is answered before it is overwritten; otherwise its asker would never
  // hear back.
  if (answer_) Answer(false);
  answer_ = std::move(answer);
  if (rd::Label* label = text.live()) label->text = ResourceManager::GetString("social_consent_text", name);
  Show(true);
}

void SocialConsentPopup::Answer(bool accepted) {
  // The callback is taken out before hiding, because hiding can lead to OnDisable, which would
  // answer a still stored question with false after the player pressed OK.
  std::function<void(bool)> answer = std::move(answer_);
  // A moved-from std::function has an unspecified value, so it is cleared explicitly for the tests
  // of answer_.
  answer_ = nullptr;
  Show(false);
  // Called last, when the popup is closed and empty, so the callback may ask a new question.
  if (answer) answer(accepted);
}

void SocialConsentPopup::OnDisable() {
  if (answer_) Answer(false);
}

void SocialConsentPopup::Show(bool shown) {
  // The menus' popup on the object opens it as their popups open (animated, and on the back key's
  // stack, so the back key cancels it); without one it only switches on and off.
  StackedPopup* popup = gameObject().GetComponent<StackedPopup>();
  if (!popup) return gameObject().SetActive(shown);
  if (shown) popup->Open();
  else if (popup->IsOpen()) popup->Close();
}

}  // namespace game
