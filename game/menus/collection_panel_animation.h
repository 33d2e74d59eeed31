#pragma once
// The collection screen's panel moves ("Open Select Info", "Close Survival Mode", ...): each clip
// is a list of steps, each tweening one interface object to an anchored position and a scale, and
// showing it first or hiding it once there. Playing a clip ends the steps still running.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/core/field_reader.h"

namespace game {

struct PanelStep {
  rd::Handle<rd::GameObject> target;
  std::optional<rd::Vec2> position;  // anchored position
  std::optional<float> scale;
  float time = 0.25f;
  bool hideAtEnd = false;  // otherwise the target is shown as the step begins
};

struct PanelClip {
  std::string name;
  std::deque<PanelStep> steps;  // a deque: the prefab reader binds references to steps as it adds them
};

class CollectionPanelAnimation final : public rd::Behaviour {
 public:
  static void Fields(CollectionPanelAnimation& a, rd::FieldReader& f);  // its designer fields
  std::deque<PanelClip> clips;

  // False for a clip it does not have (nothing moves).
  bool Play(std::string_view name);
  const std::string& lastPlayed() const { return lastPlayed_; }

 private:
  void Run(const PanelStep& step);
  std::vector<rd::TweenId> running_;
  std::string lastPlayed_;
};

}  // namespace game
