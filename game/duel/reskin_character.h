#pragma once
// Dresses one fighter as its character at the start of every fight scene: the eleven body
// pictures come from the sprite atlas by character id and part, then the chosen wing and the
// effect three characters carry are shown.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class SpriteAtlas;
class SpriteRenderer;
}  // namespace rd

namespace game {

class ReSkinCharacter final : public rd::Behaviour {
 public:
  static void Fields(ReSkinCharacter& r, rd::FieldReader& f);

  // Out of 99 draws, how many give the quick-play opponent wing 1 for the match.
  static constexpr int kOpponentWingDraws = 15;

  bool isB = false;                           // player 1's fighter (left, blue)
  const rd::SpriteAtlas* charAtlas = nullptr;  // null: the global atlas
  rd::Handle<rd::SpriteRenderer> sprHead;
  rd::Handle<rd::SpriteRenderer> than, than1;  // body, upper and lower piece
  rd::Handle<rd::SpriteRenderer> armRight, armLeft, armRight1, armLeft1;  // arms, first and second segment
  rd::Handle<rd::SpriteRenderer> legRight, legLeft, legRight1, legLeft1;    // legs
  // Position k is wing number k; position 0 is not used.
  std::vector<rd::Handle<rd::GameObject>> listWings;
  std::vector<rd::Handle<rd::GameObject>> tailwindEffects, stokerEffects, mothwickEffects;
  rd::Handle<rd::GameObject> wonderHair;

  void Start() override;

  // The character this fighter wears in the coming match, by mode and try-once picks.
  std::string CharacterId() const;
  // Sets every part picture for that character; a picture the atlas lacks comes from the
  // default character instead, so a gap in the art never shows as a hole in the body.
  void Dress(const std::string& id);
  void setupWing();
  void SetupFxHotCharacter();

  const std::string& dressedAs() const { return dressedAs_; }

 private:
  const rd::SpriteAtlas& atlas() const;
  std::string PictureFor(const std::string& id, std::string_view suffix) const;

  std::string dressedAs_;
};

}  // namespace game
