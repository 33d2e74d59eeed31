#pragma once
// Draws a preview figure (menus, shops, result screens) from atlas sprites: a skin chosen by
// name and a named animation, looping or played once. Switching animations blends from the
// pose on screen. Names nobody defined are reported (error(), and once on stderr) and shown
// plainly: a magenta figure for a skin, a rest pose under a magenta mark for an animation.
//
//   auto* rig = object->AddComponent<rd::RigRenderer>();
//   rig->SetSkin("char_captain");
//   rig->PlayAnimation("win", false);  // then holds its last pose or goes back to "idle"
//   rig->wing = "wing_angel";
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/rig_animation.h"
#include "engine/render/rig_skin.h"

namespace rd {

class FieldReader;
class RigLibrary;
class SpriteAtlas;

class RigRenderer : public AnimatedDrawable {
 public:
  static void Fields(RigRenderer& r, FieldReader& f);

  bool flipX = false;          // faces -x
  float speed = 1;
  float blendSeconds = 0.15f;  // how long a switch of animation takes to settle
  std::string wing;            // sprite drawn behind the torso; "" for none
  // False: the world draw skips it and its owner draws it with DrawPlaced (a figure standing in
  // an interface panel). It still animates either way.
  bool drawInWorld = true;
  // An animation played once reached its end (named by the argument).
  std::function<void(const std::string&)> onFinished;

  RigRenderer();

  bool SetSkin(std::string_view name);
  bool PlayAnimation(std::string_view name, bool loop);

  const std::string& skinName() const { return skin_.name; }
  const std::string& animationName() const { return animationName_; }
  // Playing until a looping animation is replaced or a single play reaches its end.
  bool isPlaying() const { return playing_; }
  // The last unknown name asked for; empty once a good one is set again.
  const std::string& error() const { return error_; }
  const RigPose& pose() const { return pose_; }

  void Advance(float dt) override;
  void Draw(Painter& painter, const DrawContext& context) override;
  // Draws the figure with its feet at the origin of `placement` (figure units, y up).
  void DrawPlaced(Painter& painter, const Affine& placement) const;

  // Null: the global ones.
  void SetLibrary(const RigLibrary* library) { library_ = library; }
  void SetAtlas(const SpriteAtlas* atlas) { atlas_ = atlas; }

 private:
  const RigLibrary& library() const;
  void Start(const RigAnimation& animation, bool loop);
  void Finish();
  RigPose Sampled() const;

  const RigLibrary* library_ = nullptr;
  const SpriteAtlas* atlas_ = nullptr;
  RigSkin skin_;
  std::optional<RigAnimation> animation_;
  std::string animationName_;
  bool loop_ = false;
  bool playing_ = false;
  bool missingAnimation_ = false;
  float time_ = 0;
  RigPose from_;          // the pose on screen when the current animation began
  float blend_ = 0;
  RigPose pose_;
  std::string error_;
};

}  // namespace rd
