#pragma once
// The ink blob of a brush, drawing its line back to the brush tip every frame. What the ink
// becomes depends on what it meets after its first 3 steps of flight:
//  - a fighter, a weapon, or a piece of terrain that is no wall nor ground (a platform): the
//    brush tethers it (its distance joint), and the owner's stick drags the grabbed body;
//  - a wall or the ground: a frozen black steel bar along the line;
//  - nothing within 30 steps: a falling crate in the side's colour that hurts.
// Untagged ground is flown through; ink never links to ink. Each show starts the blob over, so a
// new throw cuts the old link; a link also ends with the blob's life or when the grabbed object
// disappears.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class LineRenderer;
class RigidBody;
}  // namespace rd

namespace game {

class InkBrush;
class PlayerDirection;

// What a blob does with a contact: the other object's tag and layer, and whether it is ink.
enum class InkOutcome { kIgnore, kLink, kSteelBar };
InkOutcome InkOutcomeOf(const std::string& tag, int layer, bool otherIsInk);

class InkBlob final : public rd::Behaviour {
 public:
  static void Fields(InkBlob& b, rd::FieldReader& f);

  enum State : int { kFlying = 0, kLinked = 1, kSteelBar = 2, kCrate = 3 };
  static constexpr int kCrateStep = 30, kBlindSteps = 3;

  rd::Handle<rd::LineRenderer> line;       // the drawn line (own line when unset)
  rd::Handle<rd::GameObject> lineStart;    // at the brush tip
  rd::Handle<rd::GameObject> lineEnd;      // the blob, or what it grabbed
  int state = kFlying;
  int count = 0;          // physics steps since the throw
  bool resolved = false;  // linked or turned into a bar
  rd::Handle<InkBrush> thrower;            // the brush that threw it, carrying the tether
  rd::Handle<rd::GameObject> barPool;      // the side's pool of bars
  bool blue = true;
  float angleRot = 0;  // the bars' art angle, degrees
  rd::Handle<rd::RigidBody> grabbedBody;
  float grabLength = 0;  // line length when it grabbed
  // The drag of the owner's stick on the grabbed body, per unit of line length: a longer line
  // pulls harder. Weighed against the fighters' masses.
  float dragPerUnit = 100.f / 7;
  rd::Handle<PlayerDirection> owner;
  std::string linkClip = "ink_link", steelClip = "ink_steel", crateClip = "ink_crate";

  // The line's two ends as drawn now.
  rd::Vec2 StartPoint() const;
  rd::Vec2 EndPoint() const;
  // A contact of the blob with another object (relayed from the trigger and collision calls).
  void Touched(rd::GameObject& other, const std::string& tag, int layer);

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(const rd::Collision& hit) override;
  void OnCollisionEnter(const rd::Collision& hit) override;

 private:
  rd::Handle<rd::GameObject> grabbed_;
  void TouchWhatItIsIn();
  void Resolve(State into);
  void SetOwnLook(bool on);
  void BecomeBar(bool crate);
  void Link(rd::GameObject& other);
  void Sound(const std::string& clip);
};

}  // namespace game
