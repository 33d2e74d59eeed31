/*
 * Dresses a fighter in three steps run from Start: choose the character id and set the body
 * pictures, show the chosen wing, then show the character's effects. Dress stores the id it was
 * given, and the effects step reads that stored id, so it has to come after Dress. The manager
 * supplies the picks and keeps a drawn wing between fights; without one the default character is
 * worn and the wings are left untouched.
 */
#include "game/duel/reskin_character.h"

#include <utility>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "game/core/character_ids.h"
#include "game/core/manager.h"
#include "game/duel/appearance_wing.h"

namespace game {

namespace {

constexpr const char* kFallbackCharacter = "char_stickman";

// The configured default wins when it is not empty; the constant covers a missing manager or an
// unset default, so the result is never empty.
std::string DefaultCharacter() {
  Manager* manager = Manager::Existing();
  if (manager && !manager->setting.idCharacterDefault.empty()) return manager->setting.idCharacterDefault;
  return kFallbackCharacter;
}

void ShowAll(const std::vector<rd::Handle<rd::GameObject>>& objects, bool shown) {
  for (auto& handle : objects)
    if (rd::GameObject* o = handle.get()) o->SetActive(shown);
}

}  // namespace

void ReSkinCharacter::Start() {
  Dress(CharacterId());
  setupWing();
  SetupFxHotCharacter();
}

std::string ReSkinCharacter::CharacterId() const {
  Manager* manager = Manager::Existing();
  std::string id;
  if (manager) id = isB ? manager->CharacterOfPlayer1() : manager->CharacterOfPlayer2();
  return id.empty() ? DefaultCharacter() : id;
}

const rd::SpriteAtlas& ReSkinCharacter::atlas() const {
  return charAtlas ? *charAtlas : rd::SpriteAtlas::Global();
}

// The fallback name is returned without a lookup of its own, so the default character needs all
// seven part pictures in the atlas.
std::string ReSkinCharacter::PictureFor(const std::string& id, std::string_view suffix) const {
  std::string name = id + std::string(suffix);
  if (atlas().Find(name)) return name;
  return DefaultCharacter() + std::string(suffix);
}

// Seven pictures dress eleven renderers, because arms and legs share one picture between right and
// left: for char_stickman, char_stickman_hand1 goes on both armRight and armLeft. Empty handles
// are skipped.
void ReSkinCharacter::Dress(const std::string& id) {
  dressedAs_ = id;
  const std::pair<std::string_view, std::vector<const rd::Handle<rd::SpriteRenderer>*>> parts[] = {
      {"_head", {&sprHead}},
      {"_body1", {&than}},
      {"_body2", {&than1}},
      {"_hand1", {&armRight, &armLeft}},
      {"_hand2", {&armRight1, &armLeft1}},
      {"_foot1", {&legRight, &legLeft}},
      {"_foot2", {&legRight1, &legLeft1}},
  };
  for (const auto& [suffix, renderers] : parts) {
    std::string picture = PictureFor(id, suffix);
    for (const auto* handle : renderers)
      if (rd::SpriteRenderer* r = handle->get()) r->sprite = picture;
  }
}

void ReSkinCharacter::setupWing() {
  Manager* manager = Manager::Existing();
  if (!manager) return;
  WingSide side;
  side.player1 = isB;
  side.mode = manager->gameMode;
  side.firstRound = manager->curBo == 0;
  side.cachedWing = manager->cacheWingOnline;
  side.storyWing = manager->storyOpponentWing;
  if (Manager::database) {
    side.profileWing1 = Manager::database->idWing1;
    side.profileWing2 = Manager::database->idWing2;
  }
  WingOutcome outcome = ChooseWing(side, rd::Services::Of(world()).random());
  // A freshly drawn wing is stored in the manager so that the next setupWing passes it back in as
  // cachedWing.
  if (outcome.drawn) manager->cacheWingOnline = *outcome.drawn;
  for (size_t k = 1; k < listWings.size(); ++k) {
    rd::GameObject* wing = listWings[k].get();
    if (!wing) continue;
    // Three outcomes are possible: show, hide, or no answer, which leaves the wing's active state
    // as it was.
    if (std::optional<bool> shown = outcome.Shows(int(k))) wing->SetActive(*shown);
  }
}

// A match switches on its own list and does not touch the other two; only a character without
// effects hides all three.
void ReSkinCharacter::SetupFxHotCharacter() {
  if (dressedAs_ == character_id::kTailwind) {
    ShowAll(tailwindEffects, true);
  } else if (dressedAs_ == character_id::kStoker) {
    ShowAll(stokerEffects, true);
  } else if (dressedAs_ == character_id::kMothwick) {
    ShowAll(mothwickEffects, true);
  } else {
    ShowAll(tailwindEffects, false);
    ShowAll(stokerEffects, false);
    ShowAll(mothwickEffects, false);
  }
}

// The strings are the prefab's field names and often differ from the members: chanphai fills
// legRight, and taytrai1 fills armLeft1.
void ReSkinCharacter::Fields(ReSkinCharacter& r, rd::FieldReader& f) {
  f.Bool("isB", &r.isB)
      .Ref("sprHead", &r.sprHead)
      .Ref("than", &r.than)
      .Ref("than1", &r.than1)
      .Ref("tayphai", &r.armRight)
      .Ref("taytrai", &r.armLeft)
      .Ref("tayphai1", &r.armRight1)
      .Ref("taytrai1", &r.armLeft1)
      .Ref("chanphai", &r.legRight)
      .Ref("chantrai", &r.legLeft)
      .Ref("chanphai1", &r.legRight1)
      .Ref("chantrai1", &r.legLeft1)
      .RefList("listWings", &r.listWings)
      .RefList("listFxGoku", &r.tailwindEffects)
      .RefList("listFxLuffy", &r.stokerEffects)
      .RefList("listFxNaruto", &r.mothwickEffects)
      .Ref("wonderHair", &r.wonderHair);
}

}  // namespace game
