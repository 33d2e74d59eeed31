// The collection screen's designer fields: its previews, panels and buttons; its tabs read theirs.
#include "game/menus/ui_character_manager.h"

namespace game {

// Binds the collection screen's stored values to members of the manager that is passed in, under
// string keys. Numbers, vectors, object references and sprite names go through one reader, which
// is then handed to the three tabs so that they bind their own members. Nothing is resolved or
// tested here, so code that uses a reference has to check it is live.
void UICharacterManager::Fields(UICharacterManager& m, rd::FieldReader& f) {
  // The default size comes back when the two-player panel closes. While it is open, the edited
  // player's root takes the selected size and the other root the plain one.
  f.Float("scaleParentCharacterDefault", &m.scaleParentCharacterDefault, 0, 100)
      .Float("scaleParentCharacter", &m.scaleParentCharacter, 0, 100)
      .Float("scaleParentCharacterSelected", &m.scaleParentCharacterSelected, 0, 100);
  // Player 1's root travels between two full positions. Player 2's keeps its x and moves between
  // two heights, so a single number is enough for each end.
  f.Vec2("positionParentPlayer1Default", &m.positionParentPlayer1Default)
      .Vec2("positionParentPlayer1TwoPlayer", &m.positionParentPlayer1TwoPlayer)
      .Float("yParentPlayer2Shown", &m.yParentPlayer2Shown)
      .Float("yParentPlayer2Hidden", &m.yParentPlayer2Hidden);
  f.Ref("playerSkin", &m.playerSkin).Ref("playerSkin2", &m.playerSkin2).String("skinFallback", &m.skinFallback);
  f.Ref("animatorCharacter", &m.animatorCharacter).Ref("animatorCharacter2", &m.animatorCharacter2);
  f.Ref("parentPlayer1", &m.parentPlayer1).Ref("parentPlayer2", &m.parentPlayer2);
  f.Ref("uiSelectCharacter", &m.uiSelectCharacter).Ref("uiSelectWeapon", &m.uiSelectWeapon).Ref("uiSelectWing", &m.uiSelectWing);
  f.Ref("buttonSelectCharacter", &m.buttonSelectCharacter)
      .Ref("buttonSelectWeapon", &m.buttonSelectWeapon)
      .Ref("buttonSelectWing", &m.buttonSelectWing);
  // MarkTab puts the first sprite on the open tab's button and the second on the other two.
  f.String("spriteButtonInfoOn", &m.spriteButtonInfoOn).String("spriteButtonInfoOff", &m.spriteButtonInfoOff);
  f.Ref("buttonSelectPlayer", &m.buttonSelectPlayer)
      .Ref("buttonSelectPlayer1", &m.buttonSelectPlayer1)
      .Ref("buttonSelectPlayer2", &m.buttonSelectPlayer2);
  f.String("selectedPlayer", &m.selectedPlayer).String("nonSelectedPlayer", &m.nonSelectedPlayer);
  f.Ref("buttonInfo", &m.buttonInfo).Ref("buttonCloseInfo", &m.buttonCloseInfo);
  f.Ref("buttonClose2Player", &m.buttonClose2Player);
  f.Ref("leftButtonMenu", &m.leftButtonMenu).Ref("animUICharacter", &m.animUICharacter);
  CollectionCharacterTab::Fields(m.characters, f);
  CollectionWeaponTab::Fields(m.weapons, f);
  CollectionWingTab::Fields(m.wings, f);
}

}  // namespace game
