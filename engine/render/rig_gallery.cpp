/*
 * Draws the preview figures as labelled sheets. The section runs through the skins, then one sheet
 * per animation, then the looks for unknown names, and all of them place their figures through
 * DrawInCell, which fits a figure, its ground line and its caption into one cell. The data comes
 * from the global rig library, looked up when the section runs.
 */
#include "engine/render/rig_gallery.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/render/gallery.h"
#include "engine/render/rig_drawing.h"
#include "engine/render/rig_library.h"
#include "engine/render/sprite_atlas.h"

namespace rd {

namespace {

constexpr Color kInk = Color::Rgb(0x1b1f27);
constexpr Color kGround = Color::Rgb(0xc4cad4);
// Must stay above 1, since the strip divides its span by one less than this.
constexpr int kStripPoses = 5;

// A figure standing on the bottom of cell, as tall as the cell allows, with a caption on top.
void DrawInCell(Painter& p, Rect cell, const std::string& caption, const RigSkin& skin, const RigPose& pose,
                const RigDrawOptions& options = {}) {
  // Room for jumps and for arms and legs reaching out on either side.
  float unit = std::min((cell.h - 60) / (kRigHeight + 0.8f), cell.w / 2.f);
  Vec2 feet{cell.x + cell.w / 2, cell.bottom() - 16};
  Vec2 ground[] = {feet - Vec2{cell.w * 0.4f, 0}, feet + Vec2{cell.w * 0.4f, 0}};
  p.StrokePolyline(ground, 3, kGround);
  // The negative y scale turns the figure's upward axis into the screen's downward one, and its
  // origin lands on the ground line.
  p.PushTransform(Affine::Translate(feet) * Affine::Scale({unit, -unit}));
  DrawRig(p, skin, pose, options);
  p.PopTransform();
  TextStyle style{22, kInk, HAlign::kCenter, VAlign::kTop};
  style.markup = false;
  p.DrawText(caption, {cell.x, cell.y + 8, cell.w, 30}, style);
}

void DrawSkins(Gallery& g, const RigLibrary& library) {
  std::vector<std::string> names = library.skinNames();
  const RigAnimation* idle = library.FindAnimation("idle");
  // Without an "idle" animation the skins stand in the default pose.
  RigPose pose = idle ? idle->Sample(0, true) : RigPose{};
  // The draw options hold only a view of this string, so it has to outlive the drawing.
  std::string wing = SpriteAtlas::Global().Find("rig_wing_sample") ? "rig_wing_sample" : "";
  // The callback captures locals by reference, so it may be called only while this function is
  // still running.
  g.Draw("skins", [&](Painter& p) {
    Vec2 out = p.outputSize();
    // Two rows with room for one cell more than there are skins: 9 skins need 10 cells, and (9 +
    // 2) / 2 gives 5 columns. Fewer skins still get 4 columns, which keeps the cells from growing
    // too wide.
    size_t cols = std::max<size_t>(4, (names.size() + 2) / 2);
    Vec2 cell{out.x / float(cols), out.y / 2};
    // Goes one past the last name on purpose; that extra cell shows the first skin with the wing,
    // if there is one.
    for (size_t i = 0; i <= names.size(); ++i) {
      Rect r{float(i % cols) * cell.x, float(i / cols) * cell.y, cell.x, cell.y};
      if (i < names.size()) DrawInCell(p, r, names[i], *library.FindSkin(names[i]), pose);
      else if (!names.empty() && !wing.empty())
        DrawInCell(p, r, names[0] + " + wing", *library.FindSkin(names[0]), pose, {.wing = wing});
    }
  });
}

void DrawAnimation(Gallery& g, const RigAnimation& animation, const RigSkin& skin) {
  float span = std::max(animation.length, animation.duration());
  g.Draw("animation_" + animation.name, [&](Painter& p) {
    Vec2 out = p.outputSize();
    float w = out.x / kStripPoses;
    TextStyle title{30, kInk, HAlign::kLeft, VAlign::kTop, true};
    p.DrawText(animation.name, {20, 10, out.x, 40}, title);
    for (int i = 0; i < kStripPoses; ++i) {
      // Both ends are included: a span of 2 s gives poses at 0, 0.5, 1, 1.5 and 2 s.
      float t = span * float(i) / float(kStripPoses - 1);
      char caption[32];
      std::snprintf(caption, sizeof caption, "%.2f s", t);
      // Sampled without looping, because the last time equals the period and would wrap round to
      // the first pose.
      DrawInCell(p, {float(i) * w, 60, w, out.y - 60}, caption, skin, animation.Sample(t, false));
    }
  });
}

void DrawMissing(Gallery& g, const RigLibrary& library) {
  const RigSkin* first = library.FindSkin(library.skinNames().empty() ? "" : library.skinNames()[0]);
  RigSkin skin = first ? *first : RigSkin::Missing();
  g.Draw("unknown_names", [&](Painter& p) {
    Vec2 out = p.outputSize();
    DrawInCell(p, {0, 0, out.x / 2, out.y}, "unknown skin", RigSkin::Missing(), {});
    DrawInCell(p, {out.x / 2, 0, out.x / 2, out.y}, "unknown animation", skin, {}, {.markMissing = true});
  });
}

void RunRigsSection(Gallery& g) {
  const RigLibrary& library = RigLibrary::Global();
  DrawSkins(g, library);
  std::vector<std::string> skins = library.skinNames();
  RigSkin skin = skins.empty() ? RigSkin::Missing() : *library.FindSkin(skins[0]);
  // The names come from the library itself, so the lookup finds each of them.
  for (const std::string& name : library.animationNames()) DrawAnimation(g, *library.FindAnimation(name), skin);
  DrawMissing(g, library);
}

}  // namespace

void RegisterRigGallery() { RegisterGallerySection("rigs", RunRigsSection); }

}  // namespace rd
