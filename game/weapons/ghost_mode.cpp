/*
 * Moves a fighter's object tree to the ghost layer and fades its drawings, reversibly. The first
 * Enter records layers and alphas through Save; Enter then writes only to recorded entries, and
 * Exit writes the records back and empties them.
 */
#include "game/weapons/ghost_mode.h"

#include "engine/core/game_object.h"
#include "engine/render/drawable.h"

namespace game {

namespace {

template <class Fn>
void ForEachUnder(rd::GameObject& o, Fn fn) {
  fn(o);
  for (rd::GameObject* child : o.children()) ForEachUnder(*child, fn);
}

}  // namespace

void GhostMode::Enter(rd::GameObject& fighterRoot, float alpha, std::string_view solidTag) {
  // Saving again while active would record the ghost layer as the original. So until Exit a new
  // solidTag has no effect, and objects added under the root are not ghosted.
  if (!active_) Save(fighterRoot, solidTag);
  active_ = true;
  for (SavedLayer& saved : layers_)
    if (rd::GameObject* o = saved.object.get()) o->SetLayer(LayerNumber(Layer::Ghost));
  for (SavedAlpha& saved : alphas_)
    if (rd::Drawable* d = saved.drawing.get()) d->alpha = alpha;
}

void GhostMode::Exit() {
  if (!active_) return;
  active_ = false;
  for (SavedLayer& saved : layers_)
    if (rd::GameObject* o = saved.object.get()) o->SetLayer(saved.layer);
  for (SavedAlpha& saved : alphas_)
    if (rd::Drawable* d = saved.drawing.get()) d->alpha = saved.alpha;
  layers_.clear();
  alphas_.clear();
}

void GhostMode::Save(rd::GameObject& root, std::string_view solidTag) {
  layers_.clear();
  alphas_.clear();
  ForEachUnder(root, [this, solidTag](rd::GameObject& o) {
    if (solidTag.empty() || o.tag != solidTag) layers_.push_back({rd::Handle<rd::GameObject>(&o), o.layer()});
    for (rd::Drawable* d : o.GetComponents<rd::Drawable>()) alphas_.push_back({rd::Handle<rd::Drawable>(d), d->alpha});
  });
}

}  // namespace game
