#pragma once
// The vector art of the loading screens: a stick fighter running on the spot (or dashing off, or
// a dark unknown while an opponent is searched for) and a ring of dots spinning. Both animate on
// the unscaled clock, so a paused game still shows a live loading screen.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/core/field_reader.h"

namespace game {

class LoadingFighter final : public rd::Graphic {
 public:
  static void Fields(LoadingFighter& l, rd::FieldReader& f);  // its designer fields
  std::string characterId;  // tints the headband, so each character reads differently
  bool facingLeft = false;
  bool unknown = false;     // a silhouette with a question mark
  float strideHz = 2.2f;

  void Draw(rd::Painter& painter, rd::Rect rect) override;

 private:
  float Clock() const;
};

class LoadingSpinner final : public rd::Graphic {
 public:
  static void Fields(LoadingSpinner& s, rd::FieldReader& f);  // its designer fields
  int dots = 10;
  float turnsPerSecond = 0.9f;

  void Draw(rd::Painter& painter, rd::Rect rect) override;
};

// A head-and-shoulders stand-in over an empty picture slot: it draws only while the image on its
// object shows no sprite.
class LoadingPortrait final : public rd::Graphic {
 public:
  static void Fields(LoadingPortrait& p, rd::FieldReader& f);  // its designer fields
  void Draw(rd::Painter& painter, rd::Rect rect) override;
};

// A colour of its own for a character id, the same on every run.
rd::Color AccentOf(const std::string& characterId);

}  // namespace game
