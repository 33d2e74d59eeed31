#pragma once
// The "rigs" gallery section: every skin standing, every animation as a strip of poses over its
// run, and how unknown names look.
namespace rd {

void RegisterRigGallery();

}  // namespace rd
