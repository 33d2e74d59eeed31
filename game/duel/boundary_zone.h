#pragma once
// A boundary zone of the arena: the first fighter body to reach it loses the round. Also the two
// moves every round end shares, whichever way it came: freezing both heads and switching off
// every zone, so nothing decides the round a second time.
#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class RigidBody;
class World;
}  // namespace rd

namespace game {

class GameManager;

enum class RoundSide { kNone, kLeft, kRight };

// Which side a body reaching a zone hands the round to. A ghosted part (the ghost layer) counts
// for the fighter it belongs to, found by its root, in every zone: a fighter made intangible by a
// special move still loses when it leaves the arena.
RoundSide WinnerForZoneContact(const rd::GameObject& body);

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
  bool Bomb = false;  // kept from the data: every zone now counts a ghosted fighter

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Touch(*c.other); }
  void OnTriggerEnter(const rd::Collision& c) override { Touch(*c.other); }

  void Touch(rd::GameObject& body);
  // The rating prompt's answer: remembered for good; yes opens the store page, no brings the
  // sticks back.
  void checkTouch(bool btYes);
  // Decides the round for a side (also the kill plane's way, round_guard.h).
  void EndRound(bool leftWins);

 private:
  void ShowSticks(bool shown);
};

}  // namespace game
