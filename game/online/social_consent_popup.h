#pragma once
// The desktop sign-in's question, "Sign in on this computer as NAME", over every screen with OK
// and Cancel. It answers once: a second question while one waits cancels the first.
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace rd {
class FieldReader;
class World;
}  // namespace rd

namespace game {

class SocialConsentPopup final : public rd::Behaviour {
 public:
  static void Fields(SocialConsentPopup& p, rd::FieldReader& f);
  static constexpr const char* kPrefab = "ui/social_consent.json";

  rd::Handle<rd::Label> text;
  rd::Handle<rd::Button> buttonOk, buttonCancel;

  // Shows the question for `name`; `answer` gets the player's choice.
  static void Ask(rd::World& world, const std::string& name, std::function<void(bool accepted)> answer);

  void Awake() override;
  // A question closed another way (the back key) is a cancel.
  void OnDisable() override;

 private:
  void Open(const std::string& name, std::function<void(bool accepted)> answer);
  void Answer(bool accepted);
  void Show(bool shown);

  std::function<void(bool accepted)> answer_;
};

}  // namespace game
