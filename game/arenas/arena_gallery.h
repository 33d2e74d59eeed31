#pragma once
// The "arenas" gallery section: every arena of the table drawn with its scenery, one PNG each.
namespace game {

void RegisterArenaGallery();

}  // namespace game
