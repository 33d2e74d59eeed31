#pragma once
// Filled shapes kept as the pixel runs they wrote and strokes as the triangles they made, in
// screen pixels and in the order drawn, so that they can be drawn again, moved, without being
// worked out anew (see sprite_cache.h).
#include <vector>

#include <SDL.h>

#include "engine/render/mesh.h"
#include "engine/render/pixel_run.h"

namespace rd {

struct RunRecording {
  // One fill (runs up to `end`, none of them sharing a pixel) or one mesh (meshes[end]).
  struct Piece {
    bool mesh;
    size_t end;
  };
  std::vector<PixelRun> runs;
  std::vector<Mesh> meshes;
  std::vector<Piece> pieces;
  SDL_Rect bounds{};     // runs were cut to it
  bool complete = true;  // false when something was drawn that a recording cannot hold

  void Clear() {
    runs.clear();
    meshes.clear();
    pieces.clear();
    complete = true;
  }
  void EndFill() { pieces.push_back({false, runs.size()}); }
  // Triangles join the mesh recorded just before, as they would join one batch.
  Mesh& MeshToAddTo() {
    if (pieces.empty() || !pieces.back().mesh) {
      pieces.push_back({true, meshes.size()});
      meshes.emplace_back();
    }
    return meshes.back();
  }
};

}  // namespace rd
