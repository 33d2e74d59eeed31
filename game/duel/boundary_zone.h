#pragma once
// A boundary zone of the arena: the first fighter body to reach it loses the round. Also the two
// moves every round end shares, whichever way it came: freezing both heads and switching off
// every zone, so nothing decides the round a second time.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"
#include "game/duel/arena_bounds.h"

namespace rd {
class FieldReader;
class RigidBody;
class World;
}  // namespace rd

namespace game {

class GameManager;

enum class RoundSide { kNone, kLeft, kRight };

// Which side a body reaching a zone hands the round to.
RoundSide WinnerForZoneContact(const rd::GameObject& body, bool bomb);

void FreezeHead(rd::World& world, const char* name);  // "Tete" or "Tete (3)"
void FreezeHeads(rd::World& world);
void CloseBoundaryZones(rd::World& world);
// Counts the round for the winning side and passes it to the global end-of-round gate.
void DecideRound(bool leftWins);

class BoundaryZone final : public rd::Behaviour {
 public:
  static void Fields(BoundaryZone& e, rd::FieldReader& f);

  static constexpr int kCurtainStep = 40;

  rd::Handle<rd::RigidBody> rbPlayer1, rbPlayer2;
  rd::Handle<rd::GameObject> RightJoy, LeftJoy;
  bool STOP = false;
  int timeToReset = 1;
  bool Bomb = false;
  // A head below this height has left the arena even if no zone could feel it (a ghosted body
  // passes through every zone).
  float lowerBound = -40;
  // A head clearly below the arena's lowest ground has left it too: the round is called then,
  // not seconds later when the body reaches a zone far below.

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Touch(*c.other); }
  void OnTriggerEnter(const rd::Collision& c) override { Touch(*c.other); }

  void Touch(rd::GameObject& body);
  // The rating prompt's answer: remembered for good; yes opens the store page, no brings the
  // sticks back.
  void checkTouch(bool btYes);

 private:
  void CheckLowerBound();
  bool Out(const rd::RigidBody* head);
  void EndRound(bool leftWins);
  void ShowSticks(bool shown);

  std::optional<ArenaBounds> arena_;  // measured at the round's first playing step
  bool measured_ = false;
};

}  // namespace game
