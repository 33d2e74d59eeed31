#pragma once
// The "characters" gallery section: the whole roster dressed on both fighters (blue and red),
// the four wings on both sides, and the menu preview figures wearing the same looks.
namespace game {

void RegisterCharacterGallery();

}  // namespace game
