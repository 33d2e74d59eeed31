#pragma once
// A filled box (with optional rounded corners and outline) or a sprite from the atlas, tinted by
// the colour; with radial fill only the part of a 360 degree sweep given by fillAmount shows (a
// cooldown dial, a timer), of the box or of the sprite alike.
#include <string>

#include "engine/render/affine.h"
#include "engine/render/run_recording.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/still_drawing_cache.h"
#include "engine/ui/graphic.h"

namespace rd {

class FieldReader;

enum class ImageFill { kSimple, kRadial360 };

class Image : public Graphic {
 public:
  static void Fields(Image& i, FieldReader& f);

  std::string sprite;          // atlas name; empty draws the plain box
  std::string stateSprite;     // a button's pressed or disabled look, over sprite while set
  // A downloaded picture (by its name in the picture store) drawn instead of the sprite once it
  // is there; until then, or when it never comes, the sprite shows.
  std::string picture;
  ImageFill fill = ImageFill::kSimple;
  float fillAmount = 1;        // 0..1 of the sweep
  float fillStartDegrees = 0;  // 0 is straight up
  bool fillClockwise = true;
  float cornerRadius = 0;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};

  void Draw(Painter& painter, Rect rect) override;
  const std::string& shownSprite() const { return stateSprite.empty() ? sprite : stateSprite; }

 private:
  void DrawSpriteIn(Painter& painter, Rect rect, Color tint, float amount);
  bool DrawPicture(Painter& painter, Rect rect, Color tint);
  void DrawBox(Painter& painter, Rect rect, Color tint, float amount);
  void DrawSlice(Painter& painter, const Sprite& sprite, Color tint, Rect rect, const Affine& toScreen,
                 float amount);

  SpriteCache cache_;
  StillDrawingCache boxCache_;  // a panel mostly stays as it is: its runs are kept
  RunRecording slice_;  // the cut drawing, kept to reuse its storage
};

}  // namespace rd
