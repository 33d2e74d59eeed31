#pragma once
// The "loading" gallery section: the plain overlay, and the online one searching and once it
// found an opponent, for review without playing to them.

namespace game {

void RegisterLoadingGallery();

}  // namespace game
