#pragma once
// A carrier that lets its payload out where it hits something, or where it is 30 physics steps
// after being shown if it hits nothing.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class PayloadCarrier final : public rd::Behaviour {
 public:
  static constexpr int kReleaseStep = 30;
  rd::Handle<rd::GameObject> payloadObject;
  int time = 0;

  static void Fields(PayloadCarrier& a, rd::FieldReader& f);

  void OnDisable() override { time = 0; }
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision&) override { Release(); }
  void OnTriggerEnter(const rd::Collision&) override { Release(); }

 private:
  void Release();
};

}  // namespace game
