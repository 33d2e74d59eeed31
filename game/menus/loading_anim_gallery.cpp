#include "game/menus/loading_anim_gallery.h"

#include "engine/core/world.h"
#include "engine/render/gallery.h"
#include "game/menus/loading_anim.h"

namespace game {

void RegisterLoadingGallery() {
  rd::RegisterGallerySection("loading", [](rd::Gallery& gallery) {
    rd::World& world = gallery.world();
    LoadingAnim* loading = LoadingAnim::Instance();
    loading->CallStartLoading();
    gallery.Capture("loading", 40);
    loading->DisableLoading();
    loading->CallStartLoadingOnline();
    gallery.Capture("loading_online_search", 40);
    // The staged search lasts at most six seconds, then the opponent shows for a moment.
    gallery.Capture("loading_online_found", 320);
    world.Destroy(&loading->gameObject());
    world.Frame(0.02f);
  });
}

}  // namespace game
