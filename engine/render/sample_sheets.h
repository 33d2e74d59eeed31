#pragma once
// The render module's own gallery section, "sprites": every atlas sprite on its own picture,
// and sample sheets of the drawing primitives and of text in several scripts.
namespace rd {

void RegisterRenderGallery();

}  // namespace rd
