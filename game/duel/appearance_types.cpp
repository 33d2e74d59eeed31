/*
 * Ties the names of the fighters' appearance components in prefab data to C++ types and to the
 * readers that fill their fields. RegisterAppearanceTypes hands the registry one name, type and
 * reader at a time; a reader then copies named values from the data into the object it is given.
 */
#include "game/duel/appearance_types.h"

#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/appearance_previews.h"
#include "game/duel/copie_sprite.h"
#include "game/duel/reskin_character.h"

namespace game {

namespace {

// The quoted strings are keys looked up in the data, so a member can be renamed freely, while a
// changed key no longer matches existing prefabs.
void ReadReSkinCharacter(ReSkinCharacter& r, rd::FieldReader& f) {
  f.Bool("isB", &r.isB)
      .Ref("sprHead", &r.sprHead)
      .Ref("than", &r.than)
      .Ref("than1", &r.than1)
      .Ref("tayphai", &r.tayphai)
      .Ref("taytrai", &r.taytrai)
      .Ref("tayphai1", &r.tayphai1)
      .Ref("taytrai1", &r.taytrai1)
      .Ref("chanphai", &r.chanphai)
      .Ref("chantrai", &r.chantrai)
      .Ref("chanphai1", &r.chanphai1)
      .Ref("chantrai1", &r.chantrai1)
      .RefList("listWings", &r.listWings)
      .RefList("listFxGoku", &r.listFxGoku)
      .RefList("listFxLuffy", &r.listFxLuffy)
      .RefList("listFxNaruto", &r.listFxNaruto)
      .Ref("wonderHair", &r.wonderHair);
}

// Only num is given a range here, 0 to 29; UnlockNum is read without one.
void ReadSkinPreview(SkinPreview& p, rd::FieldReader& f) {
  f.Int("num", &p.num, 0, 29).Int("UnlockNum", &p.UnlockNum).Bool("Accessible", &p.Accessible);
}

void ReadWeaponPreview(WeaponPreview& p, rd::FieldReader& f) { f.Int("num", &p.num, 0, kUnboundedWeaponNumber); }

}  // namespace

void RegisterAppearanceTypes(rd::ComponentRegistry& types) {
  types.Register<ReSkinCharacter>("ReSkinCharacter", ReadReSkinCharacter);
  // The lambda takes the concrete type and passes it on to the shared reader, so a key added to
  // ReadSkinPreview reaches both skin types at once.
  types.Register<SkinBleu>("SkinBleu", [](SkinBleu& p, rd::FieldReader& f) { ReadSkinPreview(p, f); });
  types.Register<SkinRouge>("SkinRouge", [](SkinRouge& p, rd::FieldReader& f) { ReadSkinPreview(p, f); });
  types.Register<ArmeBleu>("ArmeBleu", [](ArmeBleu& p, rd::FieldReader& f) { ReadWeaponPreview(p, f); });
  types.Register<ArmeRouge>("ArmeRouge", [](ArmeRouge& p, rd::FieldReader& f) { ReadWeaponPreview(p, f); });
  types.Register<CopieSprite>("CopieSprite", [](CopieSprite& c, rd::FieldReader& f) { f.Ref("SpriteCopie", &c.SpriteCopie); });
}

}  // namespace game
