#pragma once
// A fighter made intangible by a special move: everything under its root moves to the ghost
// layer (which touches neither fighter nor weapon) and everything it draws fades. Ending it puts
// back each object's own layer and each drawing's own alpha, whatever they were, so a part that
// was already intangible for its own reasons, or a hidden effect, comes back as it was.
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/core/layer.h"

namespace rd {
class Drawable;
class GameObject;
}  // namespace rd

namespace game {

class GhostMode {
 public:
  static constexpr float kTranslucent = 0.35f;
  static constexpr float kInvisible = 0;

  // Entering again while ghosted only changes the alpha: the saved looks stay the original ones.
  // Objects tagged `solidTag` (a weapon's "arme" parts, say) fade but keep their layer, so the
  // weapon still hits while its fighter is intangible; an empty tag moves everything.
  void Enter(rd::GameObject& fighterRoot, float alpha = kTranslucent, std::string_view solidTag = {});
  void Exit();
  bool active() const { return active_; }

 private:
  struct SavedLayer {
    rd::Handle<rd::GameObject> object;
    int layer;
  };
  struct SavedAlpha {
    rd::Handle<rd::Drawable> drawing;
    float alpha;
  };
  void Save(rd::GameObject& root, std::string_view solidTag);

  std::vector<SavedLayer> layers_;
  std::vector<SavedAlpha> alphas_;
  bool active_ = false;
};

}  // namespace game
