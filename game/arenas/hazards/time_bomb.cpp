/*
 * Counts a random fuse down on a repeating timer and then sets off the blast. BombDelay does both
 * jobs: it shortens the fuse while any is left, and on the tick that finds it at 0 it cancels the
 * timer and ends the bomb.
 */
#include "game/arenas/hazards/time_bomb.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/services/services.h"

namespace game {

void TimeBomb::Fields(TimeBomb& t, rd::FieldReader& f) {
  f.Ref("TimeBombe", &t.CountdownText).Ref("Explosion", &t.Explosion).Ref("rb", &t.rb).String("PowerAbility", &t.PowerAbility);
}

void TimeBomb::Start() {
  // The upper bound is left out, so the longest fuse is 29.
  timeToActivate = rd::Services::Of(world()).random().Range(25, 30);
  if (!rb) rb.Reset(gameObject().GetComponent<rd::RigidBody>());
  tick_ = InvokeRepeating(kFirstTick, kTickPeriod, [this] { BombDelay(); });
}

void TimeBomb::ShowCount(const std::string& text) {
  if (rd::GameObject* display = CountdownText.get())
    if (auto* label = display->GetComponentInChildren<rd::TextRenderer>(true)) label->text = text;
}

void TimeBomb::BombDelay() {
  // A fuse of 25 shows 24 at 0.1 s and 0 at 24.1 s, and goes off one tick later, at 25.1 s.
  if (timeToActivate != 0) {
    --timeToActivate;
    ShowCount(std::to_string(timeToActivate));
    return;
  }
  // The fuse is spent: the tick stops here, or the blast and its sound would come every second.
  CancelInvoke(tick_);
  // exploded() reads this zero.
  tick_ = 0;
  if (!RoundIsOver()) {
    if (rd::GameObject* blast = Explosion.get()) blast->SetActive(true);
    sound_.Play(world(), PowerAbility);
  }
  if (rd::RigidBody* body = rb.get()) body->SetConstraints(rd::kFreezeAll);
  ShowCount("");
  if (auto* picture = gameObject().GetComponent<rd::SpriteRenderer>()) picture->SetEnabled(false);
}

}  // namespace game
