#pragma once
// The "hud" gallery section: the fight's top bar, pause popup and control choice as pictures.
namespace game {

void RegisterHudGallery();

}  // namespace game
