/*
 * Draws a label in screen pixels: Draw turns the object's scale and position into a pixel size and
 * a screen point, cancels the painter's transform, and lays eight shifted copies underneath as the
 * outline before the text itself.
 */
#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/painter.h"

namespace rd {

void TextRenderer::Draw(Painter& painter, const DrawContext& context) {
  Color c = DrawColor();
  if (text.empty() || c.a <= 0) return;
  // Text is set in screen pixels: the world's y-up transform would turn it upside down.
  float ppu = context.view.pixelsPerUnit() * transform().lossyScale().y;
  // A characterSize of 0.5 at 64 pixels per unit gives 32. Sizes under half a pixel round to 0 and
  // are not drawn, nor is text with a negative vertical scale.
  int px = int(std::lround(characterSize * ppu));
  if (px < 1) return;
  Vec2 at = context.view.WorldToScreen(transform().position());
  TextStyle style{px, c, align, VAlign::kMiddle, bold};
  float boxWidth = 4096;
  // The box only anchors the text: for at.x of 500 it starts at 500 (left), -1548 (centre) or
  // -3596 (right).
  float left = align == HAlign::kLeft ? at.x : align == HAlign::kRight ? at.x - boxWidth : at.x - boxWidth / 2;
  Rect box{left, at.y - float(px), boxWidth, 2.f * float(px)};
  painter.PushTransform(painter.transform().Inverse());
  if (outlineWidth > 0 && outlineColor.a > 0) {
    float o = std::max(1.f, outlineWidth * ppu);
    TextStyle edge = style;
    // Multiplied by the text's own alpha so that the outline fades along with it.
    edge.color = outlineColor.WithAlpha(outlineColor.a * c.a);
    for (int k = 0; k < 8; ++k) {
      Vec2 d = Vec2{std::cos(float(k) * kPi / 4), std::sin(float(k) * kPi / 4)} * o;
      painter.DrawText(text, {box.x + d.x, box.y + d.y, box.w, box.h}, edge);
    }
  }
  painter.DrawText(text, box, style);
  painter.PopTransform();
}

void TextRenderer::Fields(TextRenderer& t, FieldReader& f) {
  Drawable::Fields(t, f);
  f.String("text", &t.text).Float("characterSize", &t.characterSize, 0, 1e3f).Bool("bold", &t.bold);
  f.Enum("align", &t.align, {{"left", HAlign::kLeft}, {"center", HAlign::kCenter}, {"right", HAlign::kRight}});
  f.Float("outlineWidth", &t.outlineWidth, 0, 10).Color("outlineColor", &t.outlineColor);
}

}  // namespace rd
