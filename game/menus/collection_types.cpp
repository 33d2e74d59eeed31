/*
 * Ties the component names used in prefabs to the functions that read their fields.
 * RegisterCollectionTypes is the entry point, and the readers run when the registry applies them
 * to a component. The three tile types read their own keys first and then share ReadOffers for the
 * common ones. The key strings are the data format: renaming a member is free, but changing a key
 * breaks the prefabs that use it.
 */
#include "game/menus/collection_types.h"

#include "game/menus/collection_panel_animation.h"
#include "game/menus/collection_preview.h"
#include "game/menus/ui_character_manager.h"

namespace game {

namespace {

// Takes the base class, so one function serves character, weapon and wing tiles. Prices are not
// among the keys, since ApplyCataloguePrices supplies them.
void ReadOffers(CollectionTile& t, rd::FieldReader& f) {
  f.Ref("uiSelected", &t.uiSelected).Ref("uiLock", &t.uiLock);
  f.Bool("haveUnlockCoin", &t.haveUnlockCoin).Bool("haveUnlockGem", &t.haveUnlockGem);
  f.Bool("haveUnlockVideo", &t.haveUnlockVideo).Bool("haveTryVideo", &t.haveTryVideo).Bool("haveShowShop", &t.haveShowShop);
}

// Builds the clip list in the order of the data. That order matters when two clips share a name,
// because Play stops at the first match.
void ReadPanelClips(CollectionPanelAnimation& a, rd::FieldReader& f) {
  f.List("clips", [&a](rd::FieldReader& clip, size_t) {
    PanelClip c;
    clip.String("name", &c.name).Require("name");
    // After the move c is spent, so the steps must be added through the stored clip.
    a.clips.push_back(std::move(c));
    PanelClip& added = a.clips.back();
    clip.List("steps", [&added](rd::FieldReader& step, size_t) {
      // The step is created in place first, and its fields are then read straight into the deque
      // element, whose address stays the same as more steps are appended.
      added.steps.emplace_back();
      PanelStep& s = added.steps.back();
      step.Ref("target", &s.target).Require("target");
      // Calling emplace makes the optional hold a value, so it must happen only when the key is
      // present. Otherwise Run would move the target to a default position.
      if (step.Has("position")) step.Vec2("position", &s.position.emplace());
      // The same holds for scale, with 0 and 100 given to the reader as its limits.
      if (step.Has("scale")) step.Float("scale", &s.scale.emplace(), 0, 100);
      // Both keys may be left out: a step then lasts 0.25 and keeps its target shown.
      step.Float("time", &s.time, 0, 60).Bool("hideAtEnd", &s.hideAtEnd);
    });
  });
}

// Each key here is spelled exactly like the member it fills, so a prefab can be checked against
// the component by name.
void ReadManager(UICharacterManager& m, rd::FieldReader& f) {
  // The order of these lists carries meaning: a weapon tile's position is its index in the weapon
  // list, and position 0 of the wing tiles stands for no wing.
  f.RefList("charactersData", &m.charactersData).RefList("weaponsData", &m.weaponsData).RefList("wingData", &m.wingData);
  f.StringList("characterName", &m.characterName);
  f.Float("scaleParentCharacterDefault", &m.scaleParentCharacterDefault, 0, 100)
      .Float("scaleParentCharacter", &m.scaleParentCharacter, 0, 100)
      .Float("scaleParentCharacterSelected", &m.scaleParentCharacterSelected, 0, 100);
  f.Vec2("positionParentPlayer1Default", &m.positionParentPlayer1Default)
      .Vec2("positionParentPlayer1TwoPlayer", &m.positionParentPlayer1TwoPlayer)
      .Float("yParentPlayer2Shown", &m.yParentPlayer2Shown)
      .Float("yParentPlayer2Hidden", &m.yParentPlayer2Hidden);
  f.Ref("playerSkin", &m.playerSkin).Ref("playerSkin2", &m.playerSkin2).String("skinFallback", &m.skinFallback);
  f.Ref("animatorCharacter", &m.animatorCharacter).Ref("animatorCharacter2", &m.animatorCharacter2);
  // One list per player, because ShowOnPreview picks the wing image name from the list of the
  // player being edited.
  f.StringList("listWingPlayer1", &m.listWingPlayer1).StringList("listWingPlayer2", &m.listWingPlayer2);
  f.Ref("parentPlayer1", &m.parentPlayer1).Ref("parentPlayer2", &m.parentPlayer2);
  f.Ref("uiSelectCharacter", &m.uiSelectCharacter).Ref("uiSelectWeapon", &m.uiSelectWeapon).Ref("uiSelectWing", &m.uiSelectWing);
  f.Ref("buttonSelectCharacter", &m.buttonSelectCharacter)
      .Ref("buttonSelectWeapon", &m.buttonSelectWeapon)
      .Ref("buttonSelectWing", &m.buttonSelectWing);
  f.String("spriteButtonInfoOn", &m.spriteButtonInfoOn).String("spriteButtonInfoOff", &m.spriteButtonInfoOff);
  f.Ref("textCharacterName", &m.textCharacterName).Ref("textWeaponName", &m.textWeaponName).Ref("textWingName", &m.textWingName);
  f.Ref("buttonUnlockCoin", &m.buttonUnlockCoin).Ref("buttonUnlockGem", &m.buttonUnlockGem)
      .Ref("buttonUnlockVideo", &m.buttonUnlockVideo).Ref("buttonTryVideo", &m.buttonTryVideo)
      .Ref("buttonCharShowShop", &m.buttonCharShowShop);
  f.Ref("textUnlockCoin", &m.textUnlockCoin).Ref("textUnlockGem", &m.textUnlockGem).Ref("textUnlockVideo", &m.textUnlockVideo);
  // The weapon offers have keys of their own with the Weapon suffix, so they can point at other
  // buttons than the character offers above.
  f.Ref("buttonUnlockCoinWeapon", &m.buttonUnlockCoinWeapon).Ref("buttonUnlockGemWeapon", &m.buttonUnlockGemWeapon)
      .Ref("buttonUnlockVideoWeapon", &m.buttonUnlockVideoWeapon).Ref("buttonTryVideoWeapon", &m.buttonTryVideoWeapon)
      .Ref("buttonCharShowShopWeapon", &m.buttonCharShowShopWeapon);
  f.Ref("textUnlockCoinWeapon", &m.textUnlockCoinWeapon).Ref("textUnlockGemWeapon", &m.textUnlockGemWeapon)
      .Ref("textUnlockVideoWeapon", &m.textUnlockVideoWeapon);
  // Wings have just gem and video offers. The wing tab leaves the coin, try and shop slots of its
  // OfferButtons empty to match.
  f.Ref("buttonUnlockGemWing", &m.buttonUnlockGemWing).Ref("buttonUnlockVideoWing", &m.buttonUnlockVideoWing);
  f.Ref("textUnlockGemWing", &m.textUnlockGemWing).Ref("textUnlockVideoWing", &m.textUnlockVideoWing);
  f.Ref("buttonSelectPlayer", &m.buttonSelectPlayer)
      .Ref("buttonSelectPlayer1", &m.buttonSelectPlayer1)
      .Ref("buttonSelectPlayer2", &m.buttonSelectPlayer2);
  f.String("selectedPlayer", &m.selectedPlayer).String("nonSelectedPlayer", &m.nonSelectedPlayer);
  f.Ref("buttonInfo", &m.buttonInfo).Ref("buttonCloseInfo", &m.buttonCloseInfo);
  f.Ref("buttonRandomWeapon", &m.buttonRandomWeapon).Ref("buttonClose2Player", &m.buttonClose2Player);
  f.Ref("leftButtonMenu", &m.leftButtonMenu).Ref("animUICharacter", &m.animUICharacter);
}

}  // namespace

// A component has to be registered here under its prefab name before a prefab can use it.
void RegisterCollectionTypes(rd::ComponentRegistry& types) {
  types.Register<UICharacterManager>("UICharacterManager", ReadManager);
  types.Register<UICharacterElement>("UICharacterElement", [](UICharacterElement& t, rd::FieldReader& f) {
    f.String("id", &t.id);
    ReadOffers(t, f);
  });
  // "index" is the prefab format's own key (which of several same components), hence the longer names.
  types.Register<UIWeaponElement>("UIWeaponElement", [](UIWeaponElement& t, rd::FieldReader& f) {
    // The key differs from the member: "weaponIndex" in the prefab fills index, with limits 0 and
    // 1000.
    f.Int("weaponIndex", &t.index, 0, 1000).String("idAnimation", &t.idAnimation);
    ReadOffers(t, f);
  });
  types.Register<UIWingElement>("UIWingElement", [](UIWingElement& t, rd::FieldReader& f) {
    // The wing0 flag marks the no-wing tile, and the wing tab wires that tile to a different
    // handler.
    f.Int("wingIndex", &t.index, 0, 1000).String("idAnimation", &t.idAnimation).Bool("wing0", &t.wing0);
    ReadOffers(t, f);
  });
  types.Register<CollectionPanelAnimation>("CollectionPanelAnimation", ReadPanelClips);
  types.Register<CollectionPreview>("CollectionPreview", [](CollectionPreview& p, rd::FieldReader& f) {
    // The lower limit of 0.1 keeps heightInFigures away from zero, which Draw divides by.
    f.Color("color", &p.color).Ref("rig", &p.rig).Float("heightInFigures", &p.heightInFigures, 0.1f, 100);
  });
}

}  // namespace game
