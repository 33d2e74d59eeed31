/*
 * Draws a line by cutting it into dashes and stroking each with its own stretch of the
 * start-to-end colour blend. Cutting happens in world space, after any local points have been
 * placed.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/field_reader.h"
#include "engine/render/dash_pattern.h"
#include "engine/render/painter.h"

namespace rd {

void LineRenderer::Draw(Painter& painter, const DrawContext& context) {
  if (points.size() < 2) return;
  Color tint = DrawColor();
  Color from = startColor * tint, to = endColor * tint;
  // Skips only when both ends are invisible; a line fading from opaque to nothing is still drawn.
  if (from.a <= 0 && to.a <= 0) return;
  std::vector<Vec2> world = points;
  float scale = 1;
  if (!useWorldSpace) {
    Affine place = Placement();
    for (Vec2& p : world) p = place.Apply(p);
    // Width, dash and gap grow with the object: width 0.1 at scale 2 strokes at 0.2. The scroll
    // offset is not scaled, as its speed is in world units.
    scale = place.MeanScale();
  }
  float offset = float(context.time) * scrollSpeed;
  for (const Dash& d : CutDashes(world, dashLength * scale, gapLength * scale, offset))
    painter.StrokePolyline(d.points, width * scale, Lerp(from, to, d.startAlong), Lerp(from, to, d.endAlong));
}

void LineRenderer::Fields(LineRenderer& l, FieldReader& f) {
  Drawable::Fields(l, f);
  f.Vec2List("points", &l.points).Bool("useWorldSpace", &l.useWorldSpace).Float("width", &l.width, 0, 1e3f);
  f.Color("startColor", &l.startColor).Color("endColor", &l.endColor);
  f.Float("dashLength", &l.dashLength, 0, 1e3f).Float("gapLength", &l.gapLength, 0, 1e3f);
  f.Float("scrollSpeed", &l.scrollSpeed);
}

}  // namespace rd
